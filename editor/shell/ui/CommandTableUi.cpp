#include "shell/ui/CommandTable.h"

#include "Translations.h"
#include "shell/core/UiMessages.h"

using namespace CommandFlag;

namespace {

// clang-format off
const QList<CommandRow> kRows = {
    // File
    {CommandId::FileNewItem, "File", nullptr, 132, nullptr, -1, "Ctrl+N", "new", 0},
    {CommandId::FileOpenItem, "File", nullptr, 133, nullptr, -1, "Ctrl+O", "open", 0},
    {CommandId::FileSaveItem, "File", nullptr, 134, nullptr, -1, "Ctrl+S", "save", 0},
    {CommandId::FileSaveAsItem, "File", nullptr, 135, nullptr, -1, nullptr, "saveas", 0},
    {CommandId::ASCIITextspeichern1, "File", nullptr, 136, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::Utf8speichern1, "File", nullptr, 137, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Deletebackupfiles1, "File", nullptr, 138, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::Browser1, "File", QT_TRANSLATE_NOOP("CommandTable", "Browser.."), -1, nullptr, -1, "F2", "browser", 0},
    {CommandId::FilePrintItem, "File", nullptr, 140, nullptr, -1, "Ctrl+P", "print", 0},
    {CommandId::FileExitItem, "File", nullptr, 141, nullptr, -1, "Alt+X", nullptr, Separator},
    {CommandId::DelLast, "File", nullptr, 214, nullptr, -1, nullptr, nullptr, Hidden | Separator},
    {CommandId::file11, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::file21, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::file31, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::file41, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Edit
    {CommandId::EditUndoItem, "Edit", nullptr, 142, nullptr, -1, nullptr, "undo", NoUndoStep},
    {CommandId::Selectall1, "Edit", nullptr, 143, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::EditCutItem, "Edit", nullptr, 144, nullptr, -1, nullptr, "cut", 0},
    {CommandId::EditCopyItem, "Edit", nullptr, 145, nullptr, -1, nullptr, "copy", 0},
    {CommandId::EditPasteItem, "Edit", nullptr, 146, nullptr, -1, nullptr, "paste", 0},
    {CommandId::Find1, "Edit", nullptr, 147, nullptr, -1, "Ctrl+F", "find", Separator},
    {CommandId::Findnext1, "Edit", nullptr, 148, nullptr, -1, "F3", nullptr, 0},
    {CommandId::Replace1, "Edit", nullptr, 149, nullptr, -1, "Ctrl+R", nullptr, 0},
    {CommandId::MultiReplace1, "Edit", nullptr, 150, nullptr, -1, "Ctrl+M", nullptr, 0},
    {CommandId::GoToLine1, "Edit", nullptr, 151, nullptr, -1, "Ctrl+G", nullptr, 0},
    {CommandId::NoLineFeed1, "Edit", nullptr, 152, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::InsertLineFeeds1, "Edit", nullptr, 153, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::RemoveHyphenation1, "Edit", nullptr, 154, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::UppertoLower1, "Edit", nullptr, 155, nullptr, -1, "Ctrl+U", nullptr, 0},
    {CommandId::LowertoUpper1, "Edit", nullptr, 156, nullptr, -1, "Ctrl+L", nullptr, 0},

    // HTML
    {CommandId::Div1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Div"), -1, nullptr, -1, "Ctrl+Alt+D", nullptr, 0},
    {CommandId::Span1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Span"), -1, nullptr, -1, "Ctrl+Alt+A", nullptr, 0},
    {CommandId::Script1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Script"), -1, nullptr, -1, "Ctrl+Alt+C", nullptr, 0},
    {CommandId::Link1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Link..."), -1, nullptr, -1, "Ctrl+Alt+L", nullptr, Separator},
    {CommandId::Image1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Image..."), -1, nullptr, -1, "Ctrl+Alt+M", nullptr, 0},
    {CommandId::Color1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Color..."), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Linebreak1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Linebreak"), -1, nullptr, -1, "Ctrl+Alt+K", nullptr, 0},
    {CommandId::Font2, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Style..."), -1, nullptr, -1, "Ctrl+Alt+Y", nullptr, 0},
    {CommandId::Horizontalline1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Horizontal line"), -1, nullptr, -1, "Ctrl+Alt+H", nullptr, 0},
    {CommandId::Doctype1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Doctype"), -1, nullptr, -1, "Ctrl+Alt+T", nullptr, 0},
    {CommandId::Object1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Object..."), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Form1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Form"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Button1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Button"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Inputbox1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Inputbox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Textarea1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Textarea"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Radiobutton1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Radiobutton"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::CheckBox1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "CheckBox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Selectbox1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Selectbox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Dropdownlist1, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Drop down list"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::iFrame1, "HTML/Frames...", QT_TRANSLATE_NOOP("CommandTable", "iFrame"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Frameset1, "HTML/Frames...", QT_TRANSLATE_NOOP("CommandTable", "Frameset"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Table1, "HTML/Table...", nullptr, 157, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertRow1, "HTML/Table...", nullptr, 158, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertColumn1, "HTML/Table...", nullptr, 159, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Mergecells1, "HTML/Table...", nullptr, 160, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Splitcell1, "HTML/Table...", nullptr, 161, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Font3, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Font..."), -1, nullptr, -1, "Ctrl+Alt+F", nullptr, 0},
    {CommandId::bold1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Bold"), -1, nullptr, -1, "Ctrl+Alt+B", nullptr, 0},
    {CommandId::italic1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Italic"), -1, nullptr, -1, "Ctrl+Alt+I", nullptr, 0},
    {CommandId::underline1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Underline"), -1, nullptr, -1, "Ctrl+Alt+U", nullptr, 0},
    {CommandId::Sup1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Sup"), -1, nullptr, -1, "Ctrl+Alt+P", nullptr, 0},
    {CommandId::Sub1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Sub"), -1, nullptr, -1, "Ctrl+Alt+S", nullptr, 0},
    {CommandId::bulletlist1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Unordered List"), -1, nullptr, -1, "Ctrl+Alt+N", nullptr, 0},
    {CommandId::OrderedList1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Ordered List"), -1, nullptr, -1, "Ctrl+Alt+O", nullptr, 0},
    {CommandId::h11, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h1"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::h21, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h2"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::h31, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h3"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::h41, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h4"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::h51, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h5"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::h61, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h6"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::RemoveFormat1, "HTML", nullptr, 164, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::Replace3, "HTML", nullptr, 165, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::MakeEntitie1, "HTML", nullptr, 166, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Paragraph1, "HTML", nullptr, 167, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SEOCheck1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "SEO Check"), -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::MakeStringVariable1, "HTML", nullptr, 168, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Kommentar1, "HTML", nullptr, 207, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Sonderzeichen1, "HTML", nullptr, 208, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::FilterText1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Filter Text"), -1, nullptr, -1, nullptr, nullptr, 0},

    // Extra
    {CommandId::Englisch1, "Extra/Sprache", nullptr, 180, nullptr, -1, nullptr, nullptr, Checkable},
    {CommandId::Deutsch1, "Extra/Sprache", nullptr, 181, nullptr, -1, nullptr, nullptr, Checkable},
    {CommandId::Settings2, "Extra", nullptr, 182, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::NachUpdatesuchen1, "Extra", nullptr, 183, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::FTP1, "Extra", nullptr, 184, nullptr, -1, "F5", nullptr, 0},
    {CommandId::Startsimpletexteditor1, "Extra", nullptr, 185, nullptr, -1, "F6", nullptr, 0},
    {CommandId::Registrierung1, "Extra", nullptr, 186, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SitemapGenerator1, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Sitemap Generator"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SiteFolder1, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Choose site folder..."), -1, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::SiteDock1, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Site files"), -1, nullptr, -1, "Ctrl+Shift+E", nullptr, Checkable},
    {CommandId::MenKontroll, "Extra", nullptr, 220, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::MenEdit, "Extra", nullptr, 221, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SessionRestore, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Reopen the open documents at start"), -1, nullptr, -1, nullptr, nullptr, Checkable | Separator},
    {CommandId::ColorPicker1, "Extra", QT_TRANSLATE_NOOP("CommandTable", "ColorPicker"), -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Help
    {CommandId::Help1, "Help", nullptr, 187, nullptr, -1, nullptr, "help", 0},
    {CommandId::HelpAboutItem, "Help", nullptr, 188, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::HTMLRef, "Help", QT_TRANSLATE_NOOP("CommandTable", "HTML reference"), -1, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::OnlineTutorialTagwright1, "Help", QT_TRANSLATE_NOOP("CommandTable", "Tutorial"), -1, nullptr, -1, nullptr, nullptr, 0},

    // Upper toolbar
    {CommandId::ToolButton1, "@Standard", nullptr, -1, nullptr, 56, nullptr, "new", 0},
    {CommandId::OpenButton, "@Standard", nullptr, -1, nullptr, 57, nullptr, "open", 0},
    {CommandId::SaveButton, "@Standard", nullptr, -1, nullptr, 58, nullptr, "save", 0},
    {CommandId::ButtonReload, "@Standard", nullptr, -1, nullptr, 217, nullptr, "reload", 0},
    {CommandId::PrintButton, "@Standard", nullptr, -1, nullptr, 59, nullptr, "print", 0},
    {CommandId::ToolButton3, "@Standard", nullptr, -1, nullptr, 64, nullptr, "wrap-off", Separator},
    {CommandId::BoldButton, "@Standard", nullptr, -1, nullptr, 65, nullptr, "bold", Checkable | Separator},
    {CommandId::ItalicButton, "@Standard", nullptr, -1, nullptr, 66, nullptr, "italic", Checkable},
    {CommandId::UnderlineButton, "@Standard", nullptr, -1, nullptr, 67, nullptr, "underline", Checkable},
    {CommandId::ToolButton7, "@Standard", nullptr, -1, nullptr, 68, nullptr, "strike", 0},
    {CommandId::BulletsButton, "@Standard", nullptr, -1, nullptr, 69, nullptr, "list-unordered", Separator},
    {CommandId::ToolButton4, "@Standard", nullptr, -1, nullptr, 70, nullptr, "list-ordered", 0},
    {CommandId::LeftAlign, "@Standard", nullptr, -1, nullptr, 71, nullptr, "align-left", Separator},
    {CommandId::CenterAlign, "@Standard", nullptr, -1, nullptr, 72, nullptr, "align-center", 0},
    {CommandId::ButtonJustify, "@Standard", nullptr, -1, nullptr, 73, nullptr, "align-justify", 0},
    {CommandId::RightAlign, "@Standard", nullptr, -1, nullptr, 74, nullptr, "align-right", 0},
    {CommandId::ToolButtonIndent, "@Standard", nullptr, -1, nullptr, 75, nullptr, "indent", Separator},
    {CommandId::ToolButtonMulti, "@Standard", nullptr, -1, nullptr, 89, nullptr, "linebreak", 0},
    {CommandId::ToolButtonStyle, "@Standard", nullptr, -1, nullptr, 90, nullptr, "style", 0},
    {CommandId::ToolButtonSup, "@Standard", nullptr, -1, nullptr, 91, nullptr, "sup", Separator},
    {CommandId::ToolButtonSub, "@Standard", nullptr, -1, nullptr, 92, nullptr, "sub", 0},
    {CommandId::ToolButtonLine, "@Standard", nullptr, -1, nullptr, 93, nullptr, "hline", 0},
    {CommandId::ToolButtonLink, "@Standard", nullptr, -1, nullptr, 96, nullptr, "link", Separator},
    {CommandId::ToolButtonImage, "@Standard", nullptr, -1, nullptr, 97, nullptr, "image", 0},
    {CommandId::ToolButtonColor, "@Standard", nullptr, -1, nullptr, 94, nullptr, "color", 0},
    {CommandId::ToolButtonRemoveF, "@Standard", nullptr, -1, nullptr, 95, nullptr, "remove-format", Separator},
    {CommandId::ToolButtonFont, "@Standard", nullptr, -1, nullptr, 98, nullptr, "font", 0},
    {CommandId::ToolButtonFtp, "@Standard", nullptr, -1, nullptr, 184, nullptr, "ftp", Separator},

    // Lower toolbar
    {CommandId::ToolButton8, "@Lower", nullptr, -1, nullptr, 99, nullptr, "select-cell", 0},
    {CommandId::ToolButton11, "@Lower", nullptr, -1, nullptr, 100, nullptr, "select-row", 0},
    {CommandId::ToolButton12, "@Lower", nullptr, -1, nullptr, 101, nullptr, "select-table", 0},
    {CommandId::ToolButtonShowDiv, "@Lower", nullptr, -1, QT_TRANSLATE_NOOP("CommandTable", "Select DIV/SPAN"), -1, nullptr, "select-div", 0},
    {CommandId::ToolButton19, "@Lower", nullptr, -1, nullptr, 102, nullptr, "select-form", 0},
    {CommandId::ToolButtonInsTable, "@Lower", nullptr, -1, nullptr, 103, nullptr, "table-new", Separator},
    {CommandId::ToolButtonDelTable, "@Lower", nullptr, -1, nullptr, 104, nullptr, "table-delete", 0},
    {CommandId::ToolButtonInsRow, "@Lower", nullptr, -1, nullptr, 105, nullptr, "row-insert", 0},
    {CommandId::ToolButtonDelRow, "@Lower", nullptr, -1, nullptr, 106, nullptr, "row-delete", 0},
    {CommandId::ToolButtonInsTD, "@Lower", nullptr, -1, nullptr, 107, nullptr, "cell-insert", 0},
    {CommandId::ToolButtonDelTD, "@Lower", nullptr, -1, nullptr, 108, nullptr, "cell-delete", 0},
    {CommandId::ToolButtonMerge, "@Lower", nullptr, -1, nullptr, 109, nullptr, "cell-merge", 0},
    {CommandId::ToolButtonSplit, "@Lower", nullptr, -1, nullptr, 110, nullptr, "cell-split", 0},
    {CommandId::ToolButtonForm, "@Lower", nullptr, -1, nullptr, 113, nullptr, "form", Separator},
    {CommandId::ToolButtonInput, "@Lower", nullptr, -1, nullptr, 114, nullptr, "input-text", 0},
    {CommandId::ToolButtonPassword, "@Lower", nullptr, -1, nullptr, 115, nullptr, "input-password", 0},
    {CommandId::ToolButtonUpload, "@Lower", nullptr, -1, nullptr, 116, nullptr, "input-file", 0},
    {CommandId::ToolButtonHidden, "@Lower", nullptr, -1, nullptr, 117, nullptr, "input-hidden", 0},
    {CommandId::ToolButtonArea, "@Lower", nullptr, -1, nullptr, 118, nullptr, "textarea", 0},
    {CommandId::ToolButtonList, "@Lower", nullptr, -1, nullptr, 119, nullptr, "selectbox", 0},
    {CommandId::ToolButtonDropdown, "@Lower", nullptr, -1, nullptr, 120, nullptr, "dropdown", 0},
    {CommandId::ToolButtonButton, "@Lower", nullptr, -1, nullptr, 121, nullptr, "button", 0},
    {CommandId::ToolButtonRadio, "@Lower", nullptr, -1, nullptr, 122, nullptr, "radio", 0},
    {CommandId::ToolButtonCheck, "@Lower", nullptr, -1, nullptr, 123, nullptr, "checkbox", 0},
    {CommandId::ToolButtonBrowser, "@Lower", nullptr, -1, nullptr, 86, nullptr, "browser", Separator, CommandMenu::BrowserChoice},
    {CommandId::ToolButtonFind, "@Lower", nullptr, -1, nullptr, 85, nullptr, "find", 0},
    {CommandId::ToolButtonEditb, "@Lower", nullptr, -1, nullptr, 218, nullptr, "edit-browser", 0},

    // The editor's context menu
    {CommandId::Rckgngig1, "#Editor", nullptr, 199, nullptr, -1, nullptr, nullptr, NoUndoStep},
    {CommandId::Kopieren2, "#Editor", nullptr, 200, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Ausschneiden1, "#Editor", nullptr, 201, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Einfgen1, "#Editor", nullptr, 202, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Suchen1, "#Editor", nullptr, 203, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::Weitersuchen1, "#Editor", nullptr, 204, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Ersetzen1, "#Editor", nullptr, 205, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Bookmark1, "#Editor", nullptr, 210, nullptr, -1, nullptr, nullptr, Separator, CommandMenu::Bookmarks, "SetBookmark"},
    {CommandId::GotoBookmark1, "#Editor", nullptr, 211, nullptr, -1, nullptr, nullptr, 0, CommandMenu::Bookmarks, "GotoBookmarkN"},
    {CommandId::DeleteBookmark1, "#Editor", nullptr, 212, nullptr, -1, nullptr, nullptr, 0},

};

// Firefox, Chrome and Edge are offered only when they were found.
const QList<BrowserChoiceRow> kBrowserChoices = {
    {"DefBrowser", QT_TRANSLATE_NOOP("CommandTable", "Default"), BrowserEntry::Standard, false, true},
    {"Firefox1", "Firefox", BrowserEntry::Firefox, true},
    {"Chrome1", "Chrome", BrowserEntry::Chrome, true},
    {"Edge1", "Edge", BrowserEntry::Edge, true},
};
// clang-format on

} // namespace

const QList<CommandRow>& commandTable() {
    return kRows;
}

const QList<BrowserChoiceRow>& browserChoices() {
    return kBrowserChoices;
}

// The table's own texts are English, looked up in the translation of the interface language;
// the browsers' names are no words of any language.
QString commandCaption(const CommandRow& row) {
    if (row.captionMsg >= 0) return uiMessage(row.captionMsg);
    return row.caption ? translated(uiLanguage(), "CommandTable", row.caption) : QString();
}

QString commandHint(const CommandRow& row) {
    if (row.hintMsg >= 0) return uiMessage(row.hintMsg);
    return row.hint ? translated(uiLanguage(), "CommandTable", row.hint) : QString();
}

QString browserChoiceCaption(const BrowserChoiceRow& choice) {
    return choice.translatable ? translated(uiLanguage(), "CommandTable", choice.caption)
                               : QString::fromUtf8(choice.caption);
}
