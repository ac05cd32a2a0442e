/*
 * Wraps the shell's file dialog COM objects. Each chooser creates a dialog, adds options, file
 * types and a title, and hands it to run, which shows the dialog and turns the chosen item into a
 * file-system path. Com releases every interface it holds on each return path. The dialogs need
 * COM initialised on the calling thread, and askToSave maps a Yes/No/Cancel message box to
 * SaveChoice.
 */
#include "win32/editor/system_dialogs.h"

#include "win32/editor/editor_ids.h"

#include <shobjidl.h>

namespace editor {

namespace {

// Holds a COM interface and releases it.
template <class T>
class Com {
public:
    ~Com()
    {
        if (p_)
            p_->Release();
    }
    // This gives a creating call the slot to fill; each use here is on a fresh, empty holder.
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

constexpr COMDLG_FILTERSPEC kQuestionFiles[] = {
    {L"Вопросы (*.txt; *.csv)", L"*.txt;*.csv"},
    {L"Все файлы", L"*.*"},
};
constexpr COMDLG_FILTERSPEC kExportTypes[] = {
    {L"Таблица CSV (*.csv)", L"*.csv"},
    {L"Текст вопросов (*.txt)", L"*.txt"},
};

std::optional<std::wstring> run(IFileDialog* dialog, HWND owner)
{
    // Show also fails when the user cancels, so cancelling and errors both give nothing.
    if (FAILED(dialog->Show(owner)))
        return std::nullopt;
    Com<IShellItem> item;
    if (FAILED(dialog->GetResult(item.out())))
        return std::nullopt;
    PWSTR path = nullptr;
    // SIGDN_FILESYSPATH fails for an item with no file-system path, which FOS_FORCEFILESYSTEM
    // keeps the user from choosing; the string is freed with CoTaskMemFree once it is copied.
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return std::nullopt;
    std::wstring result = path;
    CoTaskMemFree(path);
    return result;
}

}  // namespace

std::optional<std::wstring> chooseFolder(HWND owner, const wchar_t* title)
{
    Com<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(dialog.out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    // The dialog's current options are read and kept, and the new flags are added to them.
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(title);
    return run(dialog.operator->(), owner);
}

std::optional<std::wstring> chooseFileToOpen(HWND owner)
{
    Com<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(dialog.out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_FILEMUSTEXIST);
    dialog->SetFileTypes(static_cast<UINT>(std::size(kQuestionFiles)), kQuestionFiles);
    dialog->SetTitle(L"Импорт вопросов");
    return run(dialog.operator->(), owner);
}

std::optional<std::wstring> chooseFileToSave(HWND owner)
{
    Com<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(dialog.out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT);
    dialog->SetFileTypes(static_cast<UINT>(std::size(kExportTypes)), kExportTypes);
    // The default extension is appended when the typed name has none.
    dialog->SetDefaultExtension(L"csv");
    dialog->SetFileName(L"вопросы.csv");
    dialog->SetTitle(L"Экспорт вопросов");
    return run(dialog.operator->(), owner);
}

SaveChoice askToSave(HWND owner, const std::wstring& what)
{
    const std::wstring text = L"Сохранить изменения в " + what + L"?";
    switch (MessageBoxW(owner, text.c_str(), kProgramTitle, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
        return SaveChoice::Save;
    case IDNO:
        return SaveChoice::Discard;
    // Any other result, including closing the box with Escape, counts as Cancel.
    default:
        return SaveChoice::Cancel;
    }
}

}  // namespace editor
