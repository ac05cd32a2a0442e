#pragma once
// The names by which the editor's window is found and its controls and
// commands told apart, by the window itself, screen readers and test
// drivers.

namespace editor {

inline constexpr wchar_t kEditorClass[] = L"VornaksEditor";
inline constexpr wchar_t kPreviewClass[] = L"VornaksEditorPreview";
inline constexpr wchar_t kProgramTitle[] = L"Редактор вопросов «Ворнакс»";

// Each control follows its label, whose identifier is one less, in the
// keyboard order; the label's text is the control's accessible name.
enum ControlId : int {
    BlocksLabel = 1001,
    BlocksList,
    QuestionsLabel,
    QuestionsList,
    QuestionLabel,
    QuestionEdit,
    SubjectLabel,
    SubjectEdit,
    AnswerLabelA,  // label, edit, label, edit ... for A to D
    AnswerEditA,
    AnswerLabelB,
    AnswerEditB,
    AnswerLabelC,
    AnswerEditC,
    AnswerLabelD,
    AnswerEditD,
    CorrectLabel,
    CorrectA,  // radio buttons A to D
    CorrectB,
    CorrectC,
    CorrectD,
    FaultsLabel,
    FaultsList,
    PreviewLabel,
    PreviewArea,
    // Inside the preview: the question area and the answer buttons A to D.
    PreviewQuestion = 1101,
    PreviewAnswerA,
    PreviewAnswerB,
    PreviewAnswerC,
    PreviewAnswerD,
};

inline constexpr int answerEdit(int a) { return AnswerEditA + 2 * a; }

// Menu commands; the accelerator table sends the same ones.
enum CommandId : int {
    CmdOpenFolder = 2001,
    CmdImport,
    CmdSave,
    CmdSaveAs,
    CmdExport,
    CmdPlay,
    CmdExit,
    CmdUndo,
    CmdRedo,
    CmdNewQuestion,
    CmdDuplicate,
    CmdDelete,
    CmdMoveUp,
    CmdMoveDown,
    CmdMoveToBlock,  // followed by one command per block
    CmdFind = CmdMoveToBlock + 16,
    CmdFindNext,
};

}  // namespace editor
