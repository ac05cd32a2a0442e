// vornaks-bank writing to a Windows console: its Russian messages arrive as
// the characters they are, whatever the console's code page, read back from
// the console's screen buffer as a screen reader would.

#include "runtime/utf16.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>

using testing_support::ScratchDir;

namespace {

std::wstring toolPath()
{
    std::wstring path(32 * 1024, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + rtl::utf16OfUtf8(VORNAKS_BANK_TOOL_FROM_TESTS);
}

// A console of this test's own, whose screen buffer the tool writes into.
class Console {
public:
    Console()
    {
        ::FreeConsole();
        if (!::AllocConsole())
            throw std::runtime_error("AllocConsole");
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        screen_ = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                              CONSOLE_TEXTMODE_BUFFER, nullptr);
        if (screen_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("CreateConsoleScreenBuffer");
        const COORD size{120, 60};
        ::SetConsoleScreenBufferSize(screen_, size);
    }
    ~Console()
    {
        ::CloseHandle(screen_);
        ::FreeConsole();
    }

    // Runs the tool with its output and errors on the screen buffer; its
    // exit status.
    int run(const std::wstring& args, const wchar_t* locale)
    {
        const std::wstring program = toolPath();
        std::wstring commandLine = L"\"" + program + L"\" " + args;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = screen_;
        startup.hStdError = screen_;
        PROCESS_INFORMATION started{};
        ::SetEnvironmentVariableW(L"LC_ALL", locale);
        const bool created = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                              nullptr, &startup, &started);
        ::SetEnvironmentVariableW(L"LC_ALL", nullptr);
        if (!created)
            throw std::runtime_error("cannot start vornaks-bank");
        ::WaitForSingleObject(started.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(started.hProcess, &code);
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
        return static_cast<int>(code);
    }

    // Row `row` of the screen, as UTF-8 without its trailing blanks.
    std::string row(short row) const
    {
        std::wstring text(120, L' ');
        DWORD got = 0;
        ::ReadConsoleOutputCharacterW(screen_, text.data(), static_cast<DWORD>(text.size()), COORD{0, row}, &got);
        text.resize(got);
        text.erase(text.find_last_not_of(L' ') + 1);
        return rtl::utf8OfUtf16(text);
    }

private:
    HANDLE screen_ = INVALID_HANDLE_VALUE;
};

}  // namespace

TEST(BankToolConsole, RussianMessagesArriveAsCharacters)
{
    ScratchDir dir;
    testing_support::writeBytes("q.txt", "[block 1]\n\n? Вопрос\n= тема\n+ раз\n- два\n- три\n- четыре\n");
    Console console;
    // The console's code page is not UTF-8: bytes would show as mojibake.
    ::SetConsoleOutputCP(866);
    EXPECT_EQ(console.run(L"check q.txt \"нет такого.txt\"", L"ru_RU.UTF-8"), 1);
    EXPECT_EQ(console.row(0), "q.txt: источник в кодировке UTF-8, 1 вопрос");
    EXPECT_EQ(console.row(1), "нет такого.txt: не удаётся прочесть: файл не найден");
    EXPECT_EQ(console.row(2), "vornaks-bank: 1 ошибка (проверено: 2 файла, 1 вопрос)");
}
