#pragma once

// The named values of one analytics event, in the order they were added.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Kestrel::Engine {

using AnalyticsValue = std::variant<int, std::string, bool>;

// The named values of one analytics event, kept in the order they were
// added: the order is part of what the service writes.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters& Add(std::string name, int value) { return Put(std::move(name), value); }
    AnalyticsParameters& Add(std::string name, bool value) { return Put(std::move(name), value); }
    AnalyticsParameters& Add(std::string name, std::string value) { return Put(std::move(name), std::move(value)); }
    AnalyticsParameters& Add(std::string name, const char* value) { return Put(std::move(name), std::string(value)); }

    const std::vector<Entry>& Entries() const { return _entries; }
    const AnalyticsValue* Find(const std::string& name) const;

private:
    // A name added again replaces its value in place.
    AnalyticsParameters& Put(std::string name, AnalyticsValue value);

    std::vector<Entry> _entries;
};

}  // namespace Kestrel::Engine
