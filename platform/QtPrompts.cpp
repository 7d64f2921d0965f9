#include "platform/QtPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <utility>

#include "platform/Menus.h"
#include "platform/PrinterSurface.h"
#include "platform/Printers.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace platform {

namespace {
// Message texts use CR LF between lines.
QString BoxText(const std::string& bytes) {
    QString s = QString::fromStdString(ShownUtf8(bytes));
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

QString TitleOr(const std::string& title) {
    if (!title.empty()) return QString::fromStdString(ShownUtf8(title));
    QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("VELT") : name;
}

// The buttons of each button set, left to right.
std::vector<QMessageBox::StandardButton> ButtonsOf(int style) {
    switch (style & 7) {
        case style::OKCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
        case style::AbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        case style::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case style::YesNo: return {QMessageBox::Yes, QMessageBox::No};
        case style::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
        default: return {QMessageBox::Ok};
    }
}

// The folder of a box's help pages: that of its help file, else the executable's.
std::string HelpFolderOf(const MessageBoxRequest& r) {
    if (!r.helpFile.empty()) return PathFromQString(QFileInfo(PathToQString(r.helpFile)).absolutePath()) + "/";
    return PathFromQString(QCoreApplication::applicationDirPath()) + "/";
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case style::Critical: return QMessageBox::Critical;
        case style::Question: return QMessageBox::Question;
        case style::Exclamation: return QMessageBox::Warning;
        case style::Information: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}
}  // namespace

QWidget* QtPrompts::parent() const { return parent_ ? parent_ : QApplication::activeWindow(); }

std::unique_ptr<QMessageBox> QtPrompts::BuildMessageBox(const MessageBoxRequest& r, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(BoxText(r.text));
    box->setWindowTitle(TitleOr(r.title));
    box->setIcon(IconOf(r.style));
    auto buttons = ButtonsOf(r.style);
    for (auto b : buttons) box->addButton(b);
    size_t def = static_cast<size_t>((r.style & 768) / 256);
    box->setDefaultButton(buttons[std::min(def, buttons.size() - 1)]);
    if (r.style & style::HelpButton) box->addButton(QMessageBox::Help);
    // Esc answers Cancel where there is one, else the single OK.
    if (std::find(buttons.begin(), buttons.end(), QMessageBox::Cancel) != buttons.end())
        box->setEscapeButton(QMessageBox::Cancel);
    else if (buttons.size() == 1)
        box->setEscapeButton(buttons.front());
    return box;
}

int QtPrompts::AnswerOf(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Ok: return answer::OK;
        case QMessageBox::Cancel: return answer::Cancel;
        case QMessageBox::Abort: return answer::Abort;
        case QMessageBox::Retry: return answer::Retry;
        case QMessageBox::Ignore: return answer::Ignore;
        case QMessageBox::Yes: return answer::Yes;
        case QMessageBox::No: return answer::No;
        default: return answer::Cancel;
    }
}

int QtPrompts::MsgBox(const MessageBoxRequest& r) {
    auto box = BuildMessageBox(r, parent());
    while (true) {
        box->exec();
        auto clicked = box->standardButton(box->clickedButton());
        if (clicked == QMessageBox::Help) {
            // The services name a missing page themselves; a page that is there but that no
            // browser showed is said here, so the button never does nothing.
            if (!CurrentServices().ShowHelpTopic(r.helpContext)) {
                const std::string page = HelpPagePath(HelpFolderOf(r), r.helpContext);
                if (QFileInfo(PathToQString(page)).isFile()) {
                    CurrentServices().Beep();
                    MsgBox(NoBrowserHelpMessage(page), style::Information, " Help file problem");
                }
            }
            continue;
        }
        if (clicked == QMessageBox::NoButton) return ScriptedPrompts::DefaultAnswer(r.style & ~style::HelpButton);
        return AnswerOf(clicked);
    }
}

std::unique_ptr<QInputDialog> QtPrompts::BuildInputBox(const std::string& prompt, const std::string& title,
                                                       const std::string& defaultText, QWidget* parent) {
    auto dlg = std::make_unique<QInputDialog>(parent);
    dlg->setInputMode(QInputDialog::TextInput);
    // The prompt's label is the partner of the entry box, so an "&" in it would mark a key.
    dlg->setLabelText(BoxText(LiteralCaption(prompt)));
    dlg->setWindowTitle(TitleOr(title));
    dlg->setTextValue(ToQString(defaultText));
    return dlg;
}

std::optional<std::string> QtPrompts::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    auto dlg = BuildInputBox(prompt, title, defaultText, parent());
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return FromQString(dlg->textValue());
}

std::unique_ptr<QInputDialog> QtPrompts::BuildPasswordBox(const std::string& prompt, const std::string& title,
                                                          QWidget* parent) {
    auto dlg = BuildInputBox(prompt, title, {}, parent);
    dlg->setTextEchoMode(QLineEdit::Password);
    return dlg;
}

std::optional<std::string> QtPrompts::PasswordBox(const std::string& prompt, const std::string& title) {
    auto dlg = BuildPasswordBox(prompt, title, parent());
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return FromQString(dlg->textValue());
}

QStringList QtFileFilters(const std::string& oldFilter) {
    QStringList parts = ToQString(oldFilter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i].trimmed();
        QString original = parts[i + 1].trimmed();
        QStringList patterns;
        for (QString p : original.split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            patterns << (p == "*.*" ? QStringLiteral("*") : p);
        }
        QString group = "(" + patterns.join(' ') + ")";
        // A label that already ends with its patterns in brackets gets Qt's form of them.
        int open = label.lastIndexOf('(');
        if (label.endsWith(')') && open >= 0) label = label.left(open).trimmed();
        out << (label.isEmpty() ? group : label + " " + group);
    }
    return out;
}

std::unique_ptr<QFileDialog> QtPrompts::BuildFileDialog(const FileDialogRequest& r, bool save, QWidget* parent) {
    // Without a title of the caller's the dialog is named for what it does.
    auto dlg = std::make_unique<QFileDialog>(parent, TitleOr(r.title.empty() ? (save ? "Save As" : "Open") : r.title));
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    if (save) {
        dlg->setAcceptMode(QFileDialog::AcceptSave);
        dlg->setFileMode(QFileDialog::AnyFile);
        dlg->setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    } else {
        dlg->setAcceptMode(QFileDialog::AcceptOpen);
        dlg->setFileMode(r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    QStringList filters = QtFileFilters(r.filter);
    if (!filters.isEmpty()) {
        dlg->setNameFilters(filters);
        int index = std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dlg->selectNameFilter(filters[index]);
    }
    if (!r.initialFolder.empty()) dlg->setDirectory(PathToQString(r.initialFolder));
    if (!r.fileName.empty()) dlg->selectFile(PathToQString(r.fileName));
    return dlg;
}

std::vector<std::string> QtPrompts::OpenFiles(const FileDialogRequest& r) {
    auto dlg = BuildFileDialog(r, false, parent());
    std::vector<std::string> out;
    if (dlg->exec() != QDialog::Accepted) return out;
    for (const QString& f : dlg->selectedFiles()) out.push_back(PathFromQString(f));
    if (r.chosenFilterIndex && !out.empty()) {
        const qsizetype chosen = dlg->nameFilters().indexOf(dlg->selectedNameFilter());
        if (chosen >= 0) *r.chosenFilterIndex = static_cast<int>(chosen) + 1;
    }
    return out;
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogRequest& r) {
    auto dlg = BuildFileDialog(r, true, parent());
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    return PathFromQString(dlg->selectedFiles().front());
}

std::optional<std::string> QtPrompts::BrowseFolder(const std::string& prompt, const std::string& startFolder) {
    QString dir = QFileDialog::getExistingDirectory(parent(), BoxText(prompt), PathToQString(startFolder),
                                                    QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dir.isEmpty()) return std::nullopt;
    return PathFromQString(dir);
}

std::optional<long> QtPrompts::ChooseColor(long initial) {
    QColor c = QColorDialog::getColor(ToQColor(initial), parent());
    if (!c.isValid()) return std::nullopt;
    return FromQColor(c);
}

std::optional<FontChoice> QtPrompts::ChooseFont(const FontChoice& initial) {
    QFont f(ToQString(initial.name));
    f.setPointSizeF(initial.size > 0 ? initial.size : 10);
    f.setBold(initial.bold);
    f.setItalic(initial.italic);
    f.setUnderline(initial.underline);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, f, parent());
    if (!ok) return std::nullopt;
    return FontChoice{FromQString(chosen.family()), chosen.pointSizeF(), chosen.bold(), chosen.italic(),
                      chosen.underline()};
}

namespace {
// The paper the page would take: the one chosen before, else the printer's own.
QPageSize PaperOfPage(const PrinterChoice& initial) {
    return PrinterSurface::PaperNamed(initial.paper.empty() ? DefaultPaperOf(initial.printerName) : initial.paper);
}
}  // namespace

std::unique_ptr<QPrinter> QtPrompts::BuildPrinterChoice(const PrinterChoice& initial) {
    auto printer = std::make_unique<QPrinter>();
    if (!initial.printerName.empty()) printer->setPrinterName(ToQString(initial.printerName));
    // The dialog opens on the paper the page would take.
    const QPageSize paper = PaperOfPage(initial);
    if (paper.isValid()) printer->setPageSize(paper);
    printer->setPageOrientation(initial.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setCopyCount(std::max(initial.copies, 1));
    return printer;
}

PrinterChoice QtPrompts::ChosenPrinter(const QPrinter& printer) {
    const QPageSize paper = printer.pageLayout().pageSize();
    return PrinterChoice{FromQString(printer.printerName()), printer.pageLayout().orientation() == QPageLayout::Landscape,
                         printer.copyCount(),
                         paper.isValid() && paper.id() != QPageSize::Custom ? FromQString(QPageSize::key(paper.id()))
                                                                            : std::string()};
}

namespace {

// The print dialog's page setup (its Properties) opens on the print queue's own paper whatever
// paper the printer it was given holds, and the dialog's OK takes that paper even where the
// user never opened the page setup. This watch shows the page setup on the paper the page would
// take instead, and tells whether the user closed it with OK once: only then is its paper the
// user's.
class PageSetupWatch : public QObject {
public:
    PageSetupWatch(QPrintDialog& dialog, QPageSize paper, QString printer)
        : dialog_(dialog), paper_(std::move(paper)), printer_(std::move(printer)) {
        qApp->installEventFilter(this);
    }
    ~PageSetupWatch() override { qApp->removeEventFilter(this); }
    bool accepted() const { return accepted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* setup = qobject_cast<QDialog*>(watched);
        if (!setup || setup == &dialog_ || setup->parent() != &dialog_) return false;
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            if (auto* sizes = setup->findChild<QComboBox*>("pageSizeCombo"); sizes && paper_.isValid()) ShowPaper(*sizes);
        } else if (event->type() == QEvent::Hide) {
            accepted_ = accepted_ || setup->result() == QDialog::Accepted;
        }
        return false;
    }

private:
    // The item of the paper the page would take: the same paper by name first, else by size.
    void ShowPaper(QComboBox& sizes) const {
        if (dialog_.printer()->printerName() != printer_) return;
        int match = -1;
        for (int i = 0; i < sizes.count(); ++i) {
            const QPageSize item = sizes.itemData(i).value<QPageSize>();
            if (!item.isValid()) continue;
            if (item.key() == paper_.key()) {
                match = i;
                break;
            }
            if (match < 0 && item.id() == paper_.id() && item.id() != QPageSize::Custom) match = i;
        }
        if (match >= 0) sizes.setCurrentIndex(match);
    }

    QPrintDialog& dialog_;
    QPageSize paper_;
    QString printer_;
    bool shown_ = false, accepted_ = false;
};

}  // namespace

std::optional<PrinterChoice> QtPrompts::ChoosePrinter(const PrinterChoice& initial) {
    const std::unique_ptr<QPrinter> printer = BuildPrinterChoice(initial);
    QPrintDialog dlg(printer.get(), parent());
    const QString opened = printer->printerName();
    const PageSetupWatch watch(dlg, PaperOfPage(initial), opened);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    PrinterChoice chosen = ChosenPrinter(*printer);
    // A paper the user did not choose in the page setup is the one the page had: the one chosen
    // before on this printer, or another printer's own.
    if (!watch.accepted()) chosen.paper = printer->printerName() == opened ? initial.paper : std::string();
    return chosen;
}

}  // namespace platform
