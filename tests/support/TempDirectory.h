/*
 * Gives a test its own directory below the system's temporary path: the constructor creates it
 * empty, and the destructor deletes it. Path() and operator/ build paths into it, while the two
 * static helpers read and write whole files as raw bytes wherever they are told to.
 */
#pragma once

// A fresh directory for one test, removed with everything in it afterwards.
// Named after the running test and the process, so parallel runs never meet.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Kestrel::Testing {

class TempDirectory {
public:
    TempDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "kestrel-test-" + std::to_string(::getpid());
        // Outside a running test there is no test info, and the process id alone makes the name.
        if (test) name += std::string("-") + test->test_suite_name() + "-" + test->name();
        // Parameterized tests have slashes in their names, which would otherwise become nested
        // directories.
        for (char& c : name)
            if (c == '/') c = '_';
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    std::filesystem::path _path;
};

}  // namespace Kestrel::Testing
