#pragma once

// A program running in a detached tmux session of a fixed size, so a test can
// type keys at it and read the screen back as text.

#include <string>
#include <vector>

namespace Kestrel::Frontends::Testing {

class TmuxSession {
public:
    TmuxSession(int width, int height, const std::vector<std::string>& command);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    bool Started() const { return _started; }
    // Keys in tmux send-keys names ("Up", "q", "C-c").
    void SendKeys(const std::string& keys);
    std::string Screen() const;
    // Polls the screen until it contains the text or the time runs out.
    bool WaitForText(const std::string& text, double seconds) const;
    // The pane with the lines scrolled off its top.
    std::string History() const;
    bool WaitForTextInHistory(const std::string& text, double seconds) const;
    // Sends the signal to the program in the pane.
    bool SendSignal(int signal) const;
    // Full-screen programs draw on the alternate screen and leave it when they give the terminal back.
    bool IsAlternateScreenOn() const;
    bool IsRunning() const;
    bool WaitForExit(double seconds) const;

private:
    std::string Tmux(const std::string& arguments) const;

    std::string _name;
    std::string _socket;
    bool _started = false;
};

}  // namespace Kestrel::Frontends::Testing
