/*
 * Walks the document depth first with a stack of its own and clears a container only after its
 * members were visited, so each clear() meets just scalars and containers already emptied.
 */
#include "engine/data/LeavesFirstRelease.h"

#include <vector>

namespace Kestrel::Engine {

namespace {

bool HasMembers(const Json& value) { return (value.is_array() || value.is_object()) && !value.empty(); }

}  // namespace

void ReleaseLeavesFirst(Json& document) {
    // An open container and the index of its next member to visit.
    struct Open {
        Json* container;
        std::size_t next;
    };
    std::vector<Open> open;
    if (HasMembers(document)) open.push_back({&document, 0});
    while (!open.empty()) {
        Open& top = open.back();
        Json& container = *top.container;
        if (container.is_array()) {
            auto& members = container.get_ref<Json::array_t&>();
            if (top.next < members.size()) {
                // The index moves on before the push: push_back may reallocate open and leave top
                // dangling, so the loop fetches top afresh.
                Json& member = members[top.next++];
                if (HasMembers(member)) open.push_back({&member, 0});
                continue;
            }
            members.clear();
        } else {
            auto& members = container.get_ref<Json::object_t&>();
            if (top.next < members.size()) {
                Json& member = (members.begin() + static_cast<std::ptrdiff_t>(top.next++))->second;
                if (HasMembers(member)) open.push_back({&member, 0});
                continue;
            }
            members.clear();
        }
        open.pop_back();
    }
    // A scalar or an empty container never enters the loop, so this line alone turns it into null.
    document = nullptr;
}

}  // namespace Kestrel::Engine
