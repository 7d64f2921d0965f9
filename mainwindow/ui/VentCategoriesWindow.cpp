/*
 * Builds a small dialog in code, fills it from the stored ventilation categories and hands the
 * user's edits back to the logic in one piece. The constructor makes the widgets, Form_Load puts
 * the state from VentCategoriesShown into them, and cmdOK_Click gathers them into a form that
 * VentCategoriesOk accepts or refuses. Until that call the edits live only in the widgets, so
 * leaving by Cancel or Escape drops them. InstallVentCategories has to run before the selector can
 * open the window.
 */
#include "mainwindow/ui/VentCategoriesWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/VentCategories.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace velt {

namespace {
// Registration, showing and the form's own constructor all use this one name, so the three cannot
// drift apart.
constexpr const char* kFormName = "VentCategories";
constexpr const char* kTitle = " Ventilation Index Categories";
}  // namespace

VentCategories::VentCategories() : platform::Form(kFormName) {
    setWindowTitle(QString::fromUtf8(kTitle));
    SetKeyPreview(true);  // Escape cancels from any control
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    auto* note = new QLabel(
        QStringLiteral("The Vent Index shown as a category takes the best category whose lower limit it reaches. "
                       "A category left unticked is never shown."),
        area);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    column->addWidget(note);

    auto* table = new QGroupBox(QStringLiteral("Categories"), area);
    table->setObjectName("Frame1");
    auto* grid = new QGridLayout(table);
    // The lone byte B2 is a superscript two in a single-byte code page and is not valid UTF-8, so
    // this text goes through ToQString and not fromUtf8.
    auto* head = new QLabel(platform::ToQString("Lower limit (m\xB2/s)"), table);
    head->setObjectName("Label2");
    grid->addWidget(head, 0, 1);
    // The control index k is also the grid row, which leaves row 0 to the heading; element 0 of
    // both arrays stays null.
    for (int k = 1; k <= 6; ++k) {
        chkCategory[static_cast<std::size_t>(k)] = new QCheckBox(table);
        chkCategory[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("chkCategory%1").arg(k));
        txtLower[static_cast<std::size_t>(k)] = new QLineEdit(table);
        txtLower[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("txtLower%1").arg(k));
        // This limits the length alone. Letters can still be typed, and the text is judged only
        // when OK is pressed.
        txtLower[static_cast<std::size_t>(k)]->setMaxLength(6);
        grid->addWidget(chkCategory[static_cast<std::size_t>(k)], k, 0);
        grid->addWidget(txtLower[static_cast<std::size_t>(k)], k, 1);
    }
    column->addWidget(table);

    auto* units = new QGroupBox(QStringLiteral("Numeric display units"), area);
    units->setObjectName("Frame2");
    auto* unitRow = new QHBoxLayout(units);
    // Both radio buttons share the group box as parent, so Qt keeps them exclusive: ticking one
    // clears the other.
    optUnits1 = new QRadioButton(platform::ToQString(kVentUnitsM2s), units);
    optUnits1->setObjectName("optUnits1");
    optUnits2 = new QRadioButton(QString::fromUtf8(kVentUnitsKtFt), units);
    optUnits2->setObjectName("optUnits2");
    unitRow->addWidget(optUnits1);
    unitRow->addWidget(optUnits2);
    column->addWidget(units);

    auto* buttons = new QHBoxLayout();
    cmdOK = new QPushButton(QStringLiteral("OK"), area);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), area);
    cmdCancel->setObjectName("cmdCancel");
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    setCentralWidget(area);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void VentCategories::Form_Load() {
    WHATFORM(kFormName);
    // Controls count from 1 and Rows from 0, so chkCategory[1] shows Rows[0] and chkCategory[6]
    // shows Rows[5]. A unit other than kVentUnitsKtFt selects the first radio button.
    const VentCategoryForm f = VentCategoriesShown();
    for (std::size_t k = 1; k <= 6; ++k) {
        const VentCategoryRow& r = f.Rows[k - 1];
        chkCategory[k]->setText(platform::ToQString(r.Word));
        chkCategory[k]->setChecked(r.Used);
        txtLower[k]->setText(platform::ToQString(r.Lower));
    }
    (f.Units == kVentUnitsKtFt ? optUnits2 : optUnits1)->setChecked(true);
}

void VentCategories::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 27) return;
    // Zeroing the code marks the Escape key as used before the window goes.
    KeyAscii = 0;
    Unload(platform::unloadmode::FormCode);
}

void VentCategories::cmdOK_Click() {
    // Starting from the current form keeps the fields this window does not edit, such as each
    // row's Word.
    VentCategoryForm f = VentCategoriesShown();
    for (std::size_t k = 1; k <= 6; ++k) {
        f.Rows[k - 1].Used = chkCategory[k]->isChecked();
        f.Rows[k - 1].Lower = platform::FromQString(txtLower[k]->text());
    }
    f.Units = optUnits2->isChecked() ? kVentUnitsKtFt : kVentUnitsM2s;
    // An empty answer means the form was accepted; other text is the message for the user, whose
    // entries stay in the widgets.
    const std::string problem = VentCategoriesOk(f);
    if (!problem.empty()) {
        platform::CurrentPrompts().MsgBox(problem, platform::style::Exclamation, kTitle);
        return;  // the window stays for the user to put it right
    }
    Unload(platform::unloadmode::FormCode);
}

void InstallVentCategories() {
    platform::Forms::Register<VentCategories>(kFormName);
    ThermoListLinks.ConfigureCategories = [] { platform::Forms::Show(kFormName, true); };
}

}  // namespace velt
