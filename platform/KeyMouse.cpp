/*
 * Translates Qt's keys, mouse events and cursors to and from the program's own numbers.
 * MouseAdapter sits as an event filter on a widget and turns its mouse events into MouseTarget
 * calls, using ShiftOf, ButtonOf and ButtonsOf for the arguments. KeyCodeOf and KeyAsciiOf do the
 * like for key events. Pointer numbers go through PointerCursor, for one widget or for the whole
 * application, and g_screenPointer remembers the latter.
 */
#include "platform/KeyMouse.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include "platform/QtText.h"

namespace platform {

// Qt names the character typed, while the result names the key, so both characters of a key, such
// as semicolon and colon, give one code. The pairs follow the US keyboard. 0 means the key has no
// code here.
int KeyCodeOf(int k, Qt::KeyboardModifiers m) {
    const bool keypad = m & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return key::A + (k - Qt::Key_A);
    // Qt uses the same digit keys for both blocks and tells them apart by the modifier: a keypad 5
    // gives Numpad0 + 5. This and the two ranges beside it need consecutive codes in the key
    // constants.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return (keypad ? key::Numpad0 : key::Key0) + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F16) return key::F1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; the Shift itself is seen through ShiftOf.
        case Qt::Key_Backtab: return key::Tab;
        case Qt::Key_Clear: return key::Clear;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Shift: return key::Shift;
        case Qt::Key_Control: return key::Control;
        case Qt::Key_Alt: return key::Menu;
        case Qt::Key_Pause: return key::Pause;
        case Qt::Key_CapsLock: return key::Capital;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Space: return key::Space;
        case Qt::Key_PageUp: return key::PageUp;
        case Qt::Key_PageDown: return key::PageDown;
        case Qt::Key_End: return key::End;
        case Qt::Key_Home: return key::Home;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Print: return key::Print;
        case Qt::Key_Insert: return key::Insert;
        case Qt::Key_Delete: return key::Delete;
        case Qt::Key_Help: return key::Help;
        case Qt::Key_NumLock: return key::NumLock;
        case Qt::Key_ScrollLock: return key::ScrollLock;
        case Qt::Key_Asterisk: return keypad ? key::Multiply : 0;
        // Away from the keypad, plus is the shifted character of the equals key.
        case Qt::Key_Plus: return keypad ? key::Add : key::Equals;
        case Qt::Key_Minus: return keypad ? key::Subtract : key::Minus;
        case Qt::Key_Period: return keypad ? key::Decimal : key::Period;
        case Qt::Key_Slash: return keypad ? key::Divide : key::Slash;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return key::Semicolon;
        case Qt::Key_Equal: return key::Equals;
        case Qt::Key_Comma:
        case Qt::Key_Less: return key::Comma;
        case Qt::Key_Underscore: return key::Minus;
        case Qt::Key_Greater: return key::Period;
        case Qt::Key_Question: return key::Slash;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return key::Grave;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return key::LeftBracket;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return key::Backslash;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return key::RightBracket;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return key::Quote;
        default: return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? shiftmask::Shift : 0) | (m & Qt::ControlModifier ? shiftmask::Ctrl : 0) |
           (m & Qt::AltModifier ? shiftmask::Alt : 0);
}

// For the single button that caused an event; side buttons and no button give 0.
int ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return button::Left;
        case Qt::RightButton: return button::Right;
        case Qt::MiddleButton: return button::Middle;
        default: return 0;
    }
}

// For the buttons held down together: left and right at once give button::Left | button::Right.
int ButtonsOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? button::Left : 0) | (b & Qt::RightButton ? button::Right : 0) |
           (b & Qt::MiddleButton ? button::Middle : 0);
}

// Only the first byte of the first character is returned. Keys that type nothing, such as the
// arrows, give 0, and the unsigned cast keeps bytes above 127 positive.
int KeyAsciiOf(const QKeyEvent& e) {
    if (e.text().isEmpty()) return 0;
    std::string bytes = FromQString(e.text().left(1));
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

// The widget becomes the QObject parent and so deletes the adapter. The target is held by
// reference and must outlive it.
MouseAdapter::MouseAdapter(QWidget* source, MouseTarget& target, Converter toUnits)
    : QObject(source), target_(target), toUnits_(std::move(toUnits)) {
    // Without tracking, Qt sends move events only while a button is held.
    source->setMouseTracking(true);
    source->installEventFilter(this);
}

bool MouseAdapter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: break;
        // Other events go on to the widget, and the cast below is valid only for the four kinds
        // let through.
        default: return false;
    }
    auto* e = static_cast<QMouseEvent*>(event);
    // Without a converter each pixel counts as 15 units, so the point (10, 20) becomes (150, 300).
    QPointF at = toUnits_ ? toUnits_(e->position()) : e->position() * 15.0;
    int shift = ShiftOf(e->modifiers());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = true;
            afterDouble_ = false;
            target_.MouseDown(ButtonOf(e->button()), shift, at.x(), at.y());
            break;
        case QEvent::MouseButtonDblClick:
            pressed_ = true;
            // Qt sends press, release, double-click, release. The target therefore gets MouseDown,
            // MouseUp, Click, DblClick, MouseUp: this flag keeps the second release from adding
            // another Click.
            afterDouble_ = true;
            target_.DblClick();
            break;
        case QEvent::MouseButtonRelease: {
            bool click = pressed_ && !afterDouble_;
            // Both flags are reset before the target is called, so events arriving while its
            // handlers run do not see the finished press.
            pressed_ = afterDouble_ = false;
            target_.MouseUp(ButtonOf(e->button()), shift, at.x(), at.y());
            if (click) target_.Click();
            break;
        }
        // A move has no button of its own, so the buttons held are passed instead.
        default: target_.MouseMove(ButtonsOf(e->buttons()), shift, at.x(), at.y()); break;
    }
    // The event stops here: the widget's own mouse handlers do not receive it.
    return true;
}

std::optional<QCursor> LoadCursorFile(const std::string& path) {
    QFile f(PathToQString(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    QImage img;
    // Tries the icon reader by name first, then lets Qt recognise the format from the content.
    if (!img.loadFromData(bytes, "ICO") && !img.loadFromData(bytes)) return std::nullopt;
    // Negative values make QCursor put the hot spot at the centre of the picture, which is what
    // files without one get.
    int hx = -1, hy = -1;
    // A .cur file is an icon file of type 2 whose first entry keeps the hot spot where an icon
    // keeps its planes and bit count.
    auto u16 = [&](int at) { return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8); };
    // 22 bytes are the 6-byte header plus the first 16-byte entry; testing the size first keeps
    // the reads inside the data. Numbers are stored low byte first, so bytes 5 and 0 at offset 10
    // give hx = 5.
    if (bytes.size() >= 22 && u16(0) == 0 && u16(2) == 2) {
        hx = u16(10);
        hy = u16(12);
    }
    return QCursor(QPixmap::fromImage(img), hx, hy);
}

namespace {
// The cursor of a pointer number; nothing for the default pointer or an unreadable file.
std::optional<QCursor> PointerCursor(int p, const std::string& cursorFile) {
    switch (p) {
        case pointer::Arrow: return QCursor(Qt::ArrowCursor);
        case pointer::Cross: return QCursor(Qt::CrossCursor);
        case pointer::IBeam: return QCursor(Qt::IBeamCursor);
        case pointer::SizeAll:
        case pointer::SizeAllAlt: return QCursor(Qt::SizeAllCursor);
        case pointer::SizeNESW: return QCursor(Qt::SizeBDiagCursor);
        case pointer::SizeNS: return QCursor(Qt::SizeVerCursor);
        case pointer::SizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case pointer::SizeWE: return QCursor(Qt::SizeHorCursor);
        case pointer::UpArrow: return QCursor(Qt::UpArrowCursor);
        case pointer::Hourglass: return QCursor(Qt::WaitCursor);
        case pointer::NoDrop: return QCursor(Qt::ForbiddenCursor);
        case pointer::ArrowHourglass: return QCursor(Qt::BusyCursor);
        case pointer::ArrowQuestion: return QCursor(Qt::WhatsThisCursor);
        case pointer::Custom: return LoadCursorFile(cursorFile);
        // An empty result tells both callers to set no cursor of their own.
        default: return std::nullopt;
    }
}

int g_screenPointer = pointer::Default;
}  // namespace

// When there is no cursor to set, unsetCursor lets the widget take its parent's again, so an
// earlier pointer does not linger.
void SetMousePointer(QWidget* w, int p, const std::string& cursorFile) {
    if (!w) return;
    if (auto c = PointerCursor(p, cursorFile))
        w->setCursor(*c);
    else
        w->unsetCursor();
}

// Qt keeps override cursors on a stack. The loop empties it first, so repeated calls do not pile
// up and one call with the default pointer is enough to return to the widgets' own cursors.
void SetScreenPointer(int p) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    g_screenPointer = p;
    if (auto c = PointerCursor(p, {})) QApplication::setOverrideCursor(*c);
}

// Returns the number last given to SetScreenPointer, even if no cursor could be made for it.
int ScreenPointer() { return g_screenPointer; }

}  // namespace platform
