// The Qt prompts: style numbers become the right buttons, icons and default button; answers
// come back as the old codes; old filter strings become Qt's. The boxes are inspected through
// their factories, or shown and answered by a timer, so no test waits for a person.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <cups/cups.h>
#include <functional>

#include "automation/internet/tests/LoopbackServers.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Printers.h"
#include "platform/QtPrompts.h"
#include "platform/QtServices.h"
#include "platform/Services.h"

using namespace platform;

namespace {
// Presses a standard button of the next message box that comes up.
void PressWhenShown(QMessageBox::StandardButton which) {
    QTimer::singleShot(0, [which] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box came up";
        box->button(which)->click();
    });
}
}  // namespace

TEST(QtPrompts, StyleNumbersGiveTheirButtonsIconAndDefault) {
    using B = QMessageBox;
    struct Case {
        int style;
        B::StandardButtons buttons;
        B::Icon icon;
        B::StandardButton defaultButton;
    } cases[] = {
        {0, B::Ok, B::NoIcon, B::Ok},
        {style::OKCancel + style::Exclamation, B::Ok | B::Cancel, B::Warning, B::Ok},
        {style::AbortRetryIgnore + style::Critical + style::DefaultButton2, B::Abort | B::Retry | B::Ignore,
         B::Critical, B::Retry},
        {style::YesNoCancel + style::Question + style::DefaultButton3, B::Yes | B::No | B::Cancel, B::Question,
         B::Cancel},
        {style::YesNo + style::Information + style::DefaultButton2, B::Yes | B::No, B::Information, B::No},
        {style::RetryCancel, B::Retry | B::Cancel, B::NoIcon, B::Retry},
        {style::OKCancel + style::Question + style::HelpButton, B::Ok | B::Cancel | B::Help, B::Question, B::Ok},
    };
    for (const auto& c : cases) {
        auto box = QtPrompts::BuildMessageBox({"Change precipitation mode?", c.style, "Smith-Feddes icing option", {}, 1070});
        EXPECT_EQ(box->standardButtons(), c.buttons) << "style " << c.style;
        EXPECT_EQ(box->icon(), c.icon) << "style " << c.style;
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << "style " << c.style;
        EXPECT_EQ(box->windowTitle(), "Smith-Feddes icing option");
        EXPECT_EQ(box->text(), "Change precipitation mode?");
    }
}

TEST(QtPrompts, TextsCrossAsWindows1252AndLineBreaksSurvive) {
    auto box = QtPrompts::BuildMessageBox({"Temperature \xB0" "C\r\n\r\n<b>not bold</b>", 0, "", {}, 0});
    EXPECT_EQ(box->text(), QString::fromUtf8("Temperature \u00B0C\n\n<b>not bold</b>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_FALSE(box->windowTitle().isEmpty());
}

TEST(QtPrompts, ButtonsAnswerWithTheOldCodes) {
    using B = QMessageBox;
    struct Case {
        B::StandardButton b;
        int code;
    } cases[] = {{B::Ok, 1}, {B::Cancel, 2}, {B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}, {B::Yes, 6}, {B::No, 7}};
    for (auto c : cases) EXPECT_EQ(QtPrompts::AnswerOf(c.b), c.code);
}

TEST(QtPrompts, AShownBoxReturnsThePressedAnswerAndItsHelpButtonOpensTheTopic) {
    RecordingServices services;
    ScopedServices installed(services);
    QtPrompts prompts;
    PressWhenShown(QMessageBox::No);
    EXPECT_EQ(prompts.MsgBox("Save changes?", style::YesNoCancel + style::Question, "VELT"), answer::No);

    // Help opens the topic and the box stays until a real answer.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Help)->click();
        PressWhenShown(QMessageBox::Ok);
    });
    MessageBoxRequest r{"Change RH Threshold value?", style::OKCancel + style::Question + style::HelpButton,
                        "USAF icing option", {}, 1071};
    EXPECT_EQ(prompts.MsgBox(r), answer::OK);
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "ShowHelpTopic 1071");
}

// A box's Help button on a desktop without a web browser: the page is there, the opener
// fails, and the user is told so in a second box naming the page; a missing page is named by
// the services once, with no second word from the prompts.
TEST(QtPrompts, AHelpButtonWhosePageNoBrowserShowsSaysSo) {
    velt::test::TempDir dir;
    dir.write("help/1900.html", "<html>Cross-section updating</html>");
    QtServices desktop(dir.path() + "/");
    int opened = 0;
    desktop.opener = [&opened](const QUrl&) {
        ++opened;
        return false;
    };
    ScopedServices installed(desktop);
    QtPrompts prompts;
    ScopedPrompts shown(prompts);

    struct Case {
        int topic;
        std::vector<std::string> expectedTitles;  // the boxes after the first, in order
        std::string expectedText;                 // found in the second box
    } cases[] = {
        {1900, {" Help file problem"}, "No web browser could be started"},
        {1901, {"Help"}, "The help page can not be found"},
    };
    for (const auto& c : cases) {
        // Every box that comes up is written down; the first gets Help once, the others OK.
        std::vector<std::string> titles, texts;
        bool helped = false;
        std::function<void()> answerNext = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no message box came up";
            if (box->button(QMessageBox::Help) && !helped) {
                helped = true;
                QTimer::singleShot(0, answerNext);
                box->button(QMessageBox::Help)->click();
                return;
            }
            titles.push_back(box->windowTitle().toStdString());
            texts.push_back(box->text().toStdString());
            if (box->button(QMessageBox::Help)) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            QTimer::singleShot(0, answerNext);
            box->button(QMessageBox::Ok)->click();
        };
        QTimer::singleShot(0, answerNext);
        MessageBoxRequest r{"Automatic cross-section updating can only be accomplished ...",
                            style::Information | style::HelpButton, "Mixed dataset problem ...",
                            dir.path() + "/VELT.CHM", c.topic};
        EXPECT_EQ(prompts.MsgBox(r), answer::OK);
        // The last box written down is the first one again, answered OK.
        ASSERT_EQ(titles.size(), c.expectedTitles.size() + 1) << "topic " << c.topic;
        EXPECT_EQ(titles.back(), "Mixed dataset problem ...");
        for (size_t i = 0; i < c.expectedTitles.size(); ++i) EXPECT_EQ(titles[i], c.expectedTitles[i]);
        EXPECT_NE(texts[0].find(c.expectedText), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find(dir.file("help/" + std::to_string(c.topic) + ".html")), std::string::npos) << texts[0];
    }
    EXPECT_EQ(opened, 1);
}

TEST(QtPrompts, AnInputBoxGivesTheTypedTextOrNothing) {
    QtPrompts prompts;
    auto answerWith = [](const char* text, bool accept) {
        QTimer::singleShot(0, [text, accept] {
            auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->textValue(), "45");
            dlg->setTextValue(QString::fromLatin1(text));
            accept ? dlg->accept() : dlg->reject();
        });
    };
    answerWith("46 \xB5", true);
    EXPECT_EQ(prompts.InputBox("Enter new icing threshold  (1-99%)", "VELT", "45"),
              std::optional<std::string>("46 \xB5"));
    answerWith("", false);
    EXPECT_EQ(prompts.InputBox("Enter new icing threshold  (1-99%)", "VELT", "45"), std::nullopt);
}

TEST(QtPrompts, AnInputBoxShowsAnAmpersandOfItsPromptAsItStands) {
    // The prompt's label partners the entry box: an "&" there would mark an access key.
    auto box = QtPrompts::BuildInputBox("Name for A&B Fog & Stratus:", "VELT", "", nullptr);
    box->show();
    QLabel* label = nullptr;
    for (QLabel* l : box->findChildren<QLabel*>())
        if (l->buddy()) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), "Name for A&&B Fog && Stratus:");
}

TEST(QtPrompts, APasswordBoxHidesWhatIsTyped) {
    auto box = QtPrompts::BuildPasswordBox("", "Please enter the Password");
    EXPECT_EQ(box->textEchoMode(), QLineEdit::Password);
    EXPECT_EQ(box->windowTitle(), "Please enter the Password");
    EXPECT_EQ(box->textValue(), "");

    QtPrompts prompts;
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->textEchoMode(), QLineEdit::Password);
        dlg->setTextValue("Cumulus17");
        dlg->accept();
    });
    EXPECT_EQ(prompts.PasswordBox("", "Please enter the Password"), std::optional<std::string>("Cumulus17"));
}

TEST(QtPrompts, OldFilterStringsBecomeQtFilters) {
    struct Case {
        const char* old;
        QStringList qt;
    } cases[] = {
        {"Text files (*.txt)|*.txt|All files (*.*)|*.*", {"Text files (*.txt)", "All files (*)"}},
        {"Sounding files|*.raw;*.csv", {"Sounding files (*.raw *.csv)"}},
        {"RAW (*.RAW)|*.raw", {"RAW (*.raw)"}},
        {"", {}},
        {"odd entry without pattern", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(QtFileFilters(c.old), c.qt) << c.old;
}

TEST(QtPrompts, FileDialogsFollowTheirRequest) {
    FileDialogRequest r;
    r.title = "Open Sounding";
    r.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    r.filterIndex = 2;
    r.initialFolder = "/tmp";
    r.multiSelect = true;
    auto open = QtPrompts::BuildFileDialog(r, false);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->selectedNameFilter(), "All files (*)");
    EXPECT_EQ(open->windowTitle(), "Open Sounding");
    EXPECT_EQ(open->directory().absolutePath(), "/tmp");

    r.multiSelect = false;
    EXPECT_EQ(QtPrompts::BuildFileDialog(r, false)->fileMode(), QFileDialog::ExistingFile);
    r.overwritePrompt = false;
    auto save = QtPrompts::BuildFileDialog(r, true);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));

    // Untitled, the dialogs say what they do, as the desktop's own do.
    r.title.clear();
    EXPECT_EQ(QtPrompts::BuildFileDialog(r, false)->windowTitle(), "Open");
    EXPECT_EQ(QtPrompts::BuildFileDialog(r, true)->windowTitle(), "Save As");
}

// The file type the user switched to before picking a file comes back to the caller.
TEST(QtPrompts, AnOpenDialogReportsTheFileTypeChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("profile.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QtPrompts prompts;
    FileDialogRequest r;
    r.filter = "*.*|*.*|*.dat|*.dat|*.txt|*.txt";
    r.initialFolder = dir.path().toStdString();
    int chosen = 0;
    r.chosenFilterIndex = &chosen;
    QTimer::singleShot(0, [&dir] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->selectNameFilter(dlg->nameFilters().at(2));
        dlg->selectFile(dir.filePath("profile.txt"));
        static_cast<QDialog*>(dlg)->accept();
    });
    const std::vector<std::string> files = prompts.OpenFiles(r);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(chosen, 3);

    chosen = 0;
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->reject();
    });
    EXPECT_TRUE(prompts.OpenFiles(r).empty());
    EXPECT_EQ(chosen, 0) << "a cancel reports nothing";
}

TEST(QtPrompts, ColourAndFontPickersSpeakTheProgramsTerms) {
    QtPrompts prompts;
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->currentColor(), QColor(200, 160, 50)) << "R + 256 G + 65536 B";
        dlg->setCurrentColor(QColor(10, 230, 200));
        dlg->accept();
    });
    EXPECT_EQ(prompts.ChooseColor(200 + 256 * 160 + 65536 * 50), std::optional<long>(10 + 256 * 230 + 65536 * 200));

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->reject();
    });
    EXPECT_EQ(prompts.ChooseColor(0), std::nullopt);

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QFont f = dlg->currentFont();
        EXPECT_TRUE(f.bold());
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 12);
        dlg->accept();
    });
    auto chosen = prompts.ChooseFont(FontChoice{"Liberation Sans", 12, true, false, false});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->bold);
    EXPECT_FALSE(chosen->italic);
    EXPECT_DOUBLE_EQ(chosen->size, 12);
    EXPECT_EQ(chosen->name, "Liberation Sans");

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(prompts.ChooseFont(FontChoice{}), std::nullopt);
}

// The print set-up opens on the paper the page would take (the one chosen before, else the
// printer's own) and gives back the paper chosen there with the printer, orientation and copies.
TEST(QtPrompts, ThePrinterSetupKeepsItsPaper) {
    PrinterState office;
    office.name = "Office";
    office.paper = "Letter";
    const ScopedPrinterList printers({office}, {});
    struct Case {
        const char* chosenBefore;
        QPageSize::PageSizeId opensOn;
    };
    for (const Case& c : {Case{"", QPageSize::Letter}, Case{"Legal", QPageSize::Legal}, Case{"A4", QPageSize::A4}}) {
        SCOPED_TRACE(c.chosenBefore);
        const auto printer = QtPrompts::BuildPrinterChoice(PrinterChoice{"", true, 2, c.chosenBefore});
        EXPECT_EQ(printer->pageLayout().pageSize().id(), c.opensOn);
        const PrinterChoice chosen = QtPrompts::ChosenPrinter(*printer);
        EXPECT_TRUE(chosen.landscape);
        EXPECT_EQ(chosen.copies, 2);
        EXPECT_EQ(chosen.paper, QPageSize::key(c.opensOn).toStdString());
    }
    // What the user picks in the dialog comes back.
    const auto printer = QtPrompts::BuildPrinterChoice(PrinterChoice{});
    printer->setPageSize(QPageSize(QPageSize::Legal));
    EXPECT_EQ(QtPrompts::ChosenPrinter(*printer).paper, "Legal");
}

namespace {
// The spooler the print system's client library asks while it lives: one the test started on
// 127.0.0.1; then the one the test program had (none that can be reached).
class ScopedSpoolerAddress {
public:
    explicit ScopedSpoolerAddress(const std::string& address) : kept_(std::getenv("CUPS_SERVER") ? std::getenv("CUPS_SERVER") : "") {
        setenv("CUPS_SERVER", address.c_str(), 1);
        cupsSetServer(address.c_str());
    }
    ~ScopedSpoolerAddress() {
        setenv("CUPS_SERVER", kept_.c_str(), 1);
        cupsSetServer(kept_.c_str());
    }
    ScopedSpoolerAddress(const ScopedSpoolerAddress&) = delete;
    ScopedSpoolerAddress& operator=(const ScopedSpoolerAddress&) = delete;

private:
    std::string kept_;
};
}  // namespace

// The print set-up on a print queue whose own paper is A4, after an earlier Setup chose Letter:
// its page setup (the dialog's Properties) shows Letter, and its OK keeps Letter whether the page
// setup was not opened, was left with another orientation or was cancelled; a paper picked
// there is the one chosen.
TEST(QtPrompts, ThePrinterSetupOpensOnThePaperThePageWillHave) {
    QTemporaryDir dir;
    velt::test::LoopbackServer spooler;
    ASSERT_TRUE(spooler.StartSpooler(dir.path().toStdString(), "Office", "accepting",
                                     std::string(VELT_SOURCE_DIR) + "/automation/internet/tests/servers/a4-queue.ppd"));
    const ScopedSpoolerAddress address(spooler.address());
    struct Case {
        const char* what;
        bool pageSetup;     // the Properties opened
        bool landscape;     // Landscape ticked there
        const char* pick;   // a paper picked there
        bool cancel;        // the page setup left with Cancel
        const char* paper;  // the paper chosen
    };
    const Case cases[] = {{"OK at once", false, false, nullptr, false, "Letter"},
                          {"landscape in the page setup", true, true, nullptr, false, "Letter"},
                          {"page setup cancelled", true, false, nullptr, true, "Letter"},
                          {"A4 picked in the page setup", true, false, "A4", false, "A4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.pick ? std::string(" ") + c.pick : std::string()));
        std::string shown;
        bool answered = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (answered || !print || !print->isVisible()) return;
            answered = true;
            poll.stop();
            if (c.pageSetup) {
                QPushButton* properties = nullptr;
                for (QPushButton* b : print->findChildren<QPushButton*>())
                    if (b->text().remove('&') == "Properties") properties = b;
                ASSERT_NE(properties, nullptr);
                QTimer::singleShot(100, [&] {
                    auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    ASSERT_TRUE(setup && setup != print);
                    auto* sizes = setup->findChild<QComboBox*>("pageSizeCombo");
                    ASSERT_NE(sizes, nullptr);
                    shown = sizes->currentText().toStdString();
                    if (c.pick) sizes->setCurrentIndex(sizes->findText(c.pick));
                    if (c.landscape)
                        for (QRadioButton* r : setup->findChildren<QRadioButton*>())
                            if (r->text() == "Landscape") r->click();
                    if (c.cancel) setup->reject();
                    else setup->accept();
                });
                properties->click();
            }
            print->accept();
        });
        poll.start();
        const std::optional<PrinterChoice> chosen = QtPrompts().ChoosePrinter(PrinterChoice{"Office", false, 1, "Letter"});
        ASSERT_TRUE(answered);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->printerName, "Office");
        EXPECT_EQ(chosen->paper, c.paper);
        EXPECT_EQ(chosen->landscape, c.landscape);
        if (c.pageSetup) {
            EXPECT_EQ(shown, "US Letter") << "the page setup opened on another paper";
        }
    }
}
