#pragma once
// A fresh temporary folder that becomes the current directory for the life
// of the object, since the game opens its files by bare name.

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void writeBytes(const std::string& name, std::string_view bytes);
std::string readBytes(const std::string& name);

}  // namespace testing_support
