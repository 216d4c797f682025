#pragma once

// What a record implements to prepare itself for writing or tidy up after reading.

namespace Kestrel::GameSaver {

// A record that wants to prepare itself for writing or tidy up after reading.
class ISaveLoadReciever {
public:
    virtual ~ISaveLoadReciever() = default;
    virtual void OnBeforeSerialize() = 0;
    // Not called on a record that the store creates new.
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace Kestrel::GameSaver
