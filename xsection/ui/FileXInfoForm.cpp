#include "xsection/ui/FileXInfoForm.h"

#include <algorithm>

#include <QGridLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>
#include <cmath>

#include "core/ScreenMetrics.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "xsection/FileXInfo.h"

namespace velt {

namespace {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

int Pixels(int twips) { return static_cast<int>(std::lround(twips / Screen.TwipsX)); }
int Twips(int pixels) { return static_cast<int>(std::lround(pixels * Screen.TwipsX)); }

}  // namespace

FileXInfoForm::FileXInfoForm() : platform::Form(kFileXInfoName) {
    SetKeyPreview(true);
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    auto* labels = new QGridLayout();
    const char* captions[] = {"Cross-Section Name:", "Directory:", "Created:", "File Size:", "File Type: ",
                              "File Contents:", "Description:"};
    const char* names[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
    const char* values[] = {"lblName", "lblDirectory", "lblCreated", "lblSize", "lblType", "lblContents", "lblDescription"};
    QLabel** captionLabels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    QLabel** valueLabels[] = {&lblName, &lblDirectory, &lblCreated, &lblSize, &lblType, &lblContents, &lblDescription};
    for (int k = 0; k < 7; ++k) {
        *captionLabels[k] = Named(new QLabel(captions[k], client), names[k]);
        *valueLabels[k] = Named(new QLabel(client), values[k]);
        labels->addWidget(*captionLabels[k], k, 0);
        labels->addWidget(*valueLabels[k], k, 1);
    }
    column->addLayout(labels);
    Grid1 = Named(new QTableWidget(client), "Grid1");
    Grid1->setColumnCount(kFileXInfoColumns);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    column->addWidget(Grid1);
    setCentralWidget(client);
    resize(800, 500);
    // The file column follows its width when the user changes it.
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (syncing_ || logical != 0) return;
        FileXInfo_FileColumnWidth(Twips(size));
        Sync();
    });
}

void FileXInfoForm::Form_Load() {
    FileXInfo_Load();
    // The file column opens wide enough for its longest name: a name cut to its first 21
    // characters may not tell one sounding's file from another's. Narrowed by the user, the
    // column shows as many characters as its width holds.
    const int whole = FileXInfo_WholeNamesWidth();
    if (whole > FileXInfo.ColWidth[0]) FileXInfo_FileColumnWidth(whole);
    setWindowTitle(platform::ToQString(FileXInfo.Caption));
    // A window above the screen comes down to its top edge.
    if (pos().y() < 0) move(pos().x(), Pixels(10));
    Sync();
}

void FileXInfoForm::Sync() {
    syncing_ = true;
    const FileXInfoState& f = FileXInfo;
    QLabel* valueLabels[] = {lblName, lblDirectory, lblCreated, lblSize, lblType, lblContents, lblDescription};
    const std::string* values[] = {&f.NameValue, &f.DirectoryValue, &f.CreatedValue, &f.SizeValue,
                                   &f.TypeValue, &f.ContentsValue, &f.DescriptionValue};
    for (int k = 0; k < 7; ++k) valueLabels[k]->setText(platform::ToQString(*values[k]));
    Grid1->setRowCount(static_cast<int>(f.Cells.size()));
    for (int c = 0; c < kFileXInfoColumns; ++c) Grid1->setColumnWidth(c, Pixels(f.ColWidth[static_cast<std::size_t>(c)]));
    if (!f.Cells.empty()) Grid1->setRowHeight(0, Pixels(f.Row0Height));
    for (int r = 0; r < static_cast<int>(f.Cells.size()); ++r)
        for (int c = 0; c < kFileXInfoColumns; ++c) {
            auto* item = Grid1->item(r, c);
            if (!item) {
                item = new QTableWidgetItem();
                Grid1->setItem(r, c, item);
            }
            item->setText(platform::ToQString(f.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            if (c >= 2) item->setTextAlignment(Qt::AlignCenter);
        }
    // A number column is never narrower than its widest number, nor than the longest word of
    // its heading: a level count or top cut to "1...", or a heading cut to "Lev...", tells
    // nothing. The file column shows its names whole as well, and the heading row is as high as
    // its wrapped headings.
    const QFontMetrics metrics(Grid1->font());
    // The text stands inside the cell's margins and its grid line.
    const int margins = 2 * (Grid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid1) + 1) + 1;
    // The height of a heading wrapped as the grid wraps it, line by line.
    auto wrapped = [&](const QString& text, int width) {
        QTextLayout layout(text, Grid1->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        double down = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            down += line.height();
        }
        layout.endLayout();
        return static_cast<int>(std::ceil(down));
    };
    for (int c = 0; c < kFileXInfoColumns; ++c) {
        int widest = 0;
        for (int r = 0; r < static_cast<int>(f.Cells.size()); ++r) {
            const QString text = Grid1->item(r, c)->text();
            if (r == 0) {
                for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
                    widest = std::max(widest, metrics.horizontalAdvance(word) + margins);
            } else if (c != 1) {
                widest = std::max(widest, metrics.horizontalAdvance(text) + margins + (c == 0 ? 0 : 6));
            }
        }
        if (Grid1->columnWidth(c) < widest) Grid1->setColumnWidth(c, widest);
    }
    if (!f.Cells.empty()) {
        int tallest = Pixels(f.Row0Height);
        for (int c = 0; c < kFileXInfoColumns; ++c)
            tallest = std::max(tallest, wrapped(Grid1->item(0, c)->text(), Grid1->columnWidth(c) - margins) + 2);
        Grid1->setRowHeight(0, tallest);
    }
    Grid1->setCurrentCell(f.Row, f.Col);
    Grid1->viewport()->update();
    syncing_ = false;
}

void FileXInfoForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (!FileXInfo_ClosingKey(KeyCode)) return;
    KeyCode = 0;
    Unload();
}

void FileXInfoForm::Form_Unload(int& /*Cancel*/) {
    // The section window reads its dataset again next.
    platform::SetProgramPointer(platform::kBusyPointer);
}

}  // namespace velt
