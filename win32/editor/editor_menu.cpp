/*
 * Builds the editor's menu bar and its table of keyboard shortcuts from the command identifiers in
 * editor_ids.h. The bar holds a file menu and an edit menu, and the edit menu nests a submenu of
 * target blocks. The text after a tab in a caption only shows the key; the accelerator table is
 * what makes the key send the command. The caller gets both handles: the menu goes to
 * CreateWindowExW, and the table goes to TranslateAcceleratorW.
 */
#include "win32/editor/editor_menu.h"

#include "win32/editor/editor_ids.h"

#include <string>

namespace editor {

namespace {

void item(HMENU menu, int id, const wchar_t* text)
{
    // The identifier becomes the item's command value, so WM_COMMAND reports it in the low word of
    // wParam.
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), text);
}

void separator(HMENU menu)
{
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
}

}  // namespace

HMENU createMenuBar()
{
    HMENU file = CreatePopupMenu();
    item(file, CmdOpenFolder, L"&Открыть папку…\tCtrl+O");
    item(file, CmdImport, L"&Импорт из файла…");
    separator(file);
    item(file, CmdSave, L"&Сохранить\tCtrl+S");
    item(file, CmdSaveAs, L"Сохранить в &другую папку…");
    item(file, CmdExport, L"&Экспорт…");
    separator(file);
    item(file, CmdPlay, L"И&грать\tF5");
    separator(file);
    item(file, CmdExit, L"В&ыход\tAlt+F4");

    HMENU blocks = CreatePopupMenu();
    // Block 1 gets CmdMoveToBlock + 1 and block 15 gets CmdMoveToBlock + 15, so CmdMoveToBlock
    // itself is never an item, and CmdFind, 16 past it, leaves room for exactly these 15. The &
    // marks the number's first digit, so blocks 1 and 10 to 15 share the mnemonic 1.
    for (int block = 1; block <= 15; ++block)
        item(blocks, CmdMoveToBlock + block, (L"Блок &" + std::to_wstring(block)).c_str());

    HMENU edit = CreatePopupMenu();
    item(edit, CmdUndo, L"&Отменить\tCtrl+Z");
    item(edit, CmdRedo, L"&Повторить\tCtrl+Y");
    separator(edit);
    item(edit, CmdNewQuestion, L"&Новый вопрос\tCtrl+N");
    item(edit, CmdDuplicate, L"&Копия вопроса");
    item(edit, CmdDelete, L"&Удалить вопрос\tDelete");
    separator(edit);
    item(edit, CmdMoveUp, L"&Выше\tAlt+Up");
    item(edit, CmdMoveDown, L"Н&иже\tAlt+Down");
    // The submenu's handle stands where a command id would go; once appended, the submenu is
    // destroyed along with the menu that holds it.
    AppendMenuW(edit, MF_POPUP, reinterpret_cast<UINT_PTR>(blocks), L"Перенести в &блок");
    separator(edit);
    item(edit, CmdFind, L"&Найти…\tCtrl+F");
    item(edit, CmdFindNext, L"Найти &далее\tF3");

    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&Файл");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Правка");
    return bar;
}

HACCEL createAccelerators()
{
    // With FVIRTKEY the letters are virtual-key codes, which are the upper-case characters, so 'O'
    // is the O key whether Shift is down or not.
    ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, 'O', CmdOpenFolder},
        {FVIRTKEY | FCONTROL, 'S', CmdSave},
        {FVIRTKEY | FCONTROL, 'Z', CmdUndo},
        {FVIRTKEY | FCONTROL, 'Y', CmdRedo},
        {FVIRTKEY | FCONTROL | FSHIFT, 'Z', CmdRedo},
        {FVIRTKEY | FCONTROL, 'N', CmdNewQuestion},
        {FVIRTKEY | FALT, VK_UP, CmdMoveUp},
        {FVIRTKEY | FALT, VK_DOWN, CmdMoveDown},
        {FVIRTKEY | FCONTROL, 'F', CmdFind},
        {FVIRTKEY, VK_F3, CmdFindNext},
        {FVIRTKEY, VK_F5, CmdPlay},
    };
    // The system copies the array, so the local table can go; the caller frees the result with
    // DestroyAcceleratorTable.
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

}  // namespace editor
