#pragma once

// A component that writes every hook it receives into a shared journal as
// "<name>.<hook>", so tests can assert the exact order of the lifecycle.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Kestrel::Testing {

using HookJournal = std::vector<std::string>;

class HookRecorder : public Engine::Component {
public:
    HookRecorder(HookJournal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    const std::string& Label() const { return _name; }
    int FrameCount() const { return _frames; }

protected:
    void OnCreated() override { Write("Created"); }
    void OnEnabled() override { Write("Enabled"); }
    void OnFirstFrame() override { Write("FirstFrame"); }
    void OnFrame() override {
        ++_frames;
        Write("Frame");
    }
    void OnDisabled() override { Write("Disabled"); }
    void OnDestroyed() override { Write("Destroyed"); }

private:
    void Write(const char* hook) { _journal.push_back(_name + "." + hook); }

    HookJournal& _journal;
    std::string _name;
    int _frames = 0;
};

}  // namespace Kestrel::Testing
