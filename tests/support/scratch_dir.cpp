/*
 * Makes a newly created folder under the system temporary directory and makes it the current
 * directory. On destruction it restores the previous directory and removes the folder with
 * everything in it. writeBytes and readBytes take names relative to the current directory, so
 * while a ScratchDir exists, bare names land in its folder.
 */
#include "tests/support/scratch_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace testing_support {

ScratchDir::ScratchDir() : previous_(std::filesystem::current_path())
{
    // create_directory() says whether it made the folder, so a name another
    // test run took meanwhile is never shared.
    std::random_device random;
    // Up to 100 random names are tried, and the loop stops at the first folder actually created.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const auto candidate = std::filesystem::temp_directory_path() / ("vornaks-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate))
            path_ = candidate;
    }
    if (path_.empty())
        throw std::runtime_error("cannot make a scratch folder");
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    // Each step reports into `ec` instead of throwing, since a destructor must not throw; the
    // steps after a failure still run.
    std::filesystem::current_path(previous_, ec);
    // Tests may leave read-only folders behind; make them removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The top folder needs owner rights too, or remove_all could not delete its entries.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void writeBytes(const std::string& name, std::string_view bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state covers both a failed open and a failed write.
    if (!out)
        throw std::runtime_error("cannot write " + name);
}

std::string readBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
