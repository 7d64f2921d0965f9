#pragma once
// Keyboard and mouse in the old terms: key codes (65 for A, 37-40 for the arrows, 112 for
// F1, ...), the shift mask (1 Shift, 2 Ctrl, 4 Alt), mouse buttons (1 left, 2 right, 4
// middle), and the click order of a double click: MouseDown, MouseUp, Click, DblClick,
// MouseUp. Also the mouse pointers: the standard ones by number and cursor files.

#include <QCursor>
#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>
#include <string>

class QWidget;
class QKeyEvent;

namespace platform {

// Key codes.
namespace key {
inline constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18,
                     Pause = 19, Capital = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35,
                     Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Print = 42, Insert = 45, Delete = 46,
                     Help = 47;
inline constexpr int Key0 = 48, A = 65, Z = 90;
inline constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Separator = 108, Subtract = 109, Decimal = 110,
                     Divide = 111;
inline constexpr int F1 = 112, F16 = 127, NumLock = 144, ScrollLock = 145;
// Punctuation keys of a US keyboard.
inline constexpr int Semicolon = 186, Equals = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
                     Grave = 192, LeftBracket = 219, Backslash = 220, RightBracket = 221, Quote = 222;
}  // namespace key

// Shift mask and mouse buttons.
namespace shiftmask {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}
namespace button {
inline constexpr int Left = 1, Right = 2, Middle = 4;
}

// The key code of a Qt key (0 for keys without one); keypad digits and operators with the
// keypad modifier get their keypad codes.
int KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButton b);
int ButtonsOf(Qt::MouseButtons b);
// The character code of a key press (the text as a Windows-1252 byte), 0 when none.
int KeyAsciiOf(const QKeyEvent& e);

// What a mouse adapter reports to.
class MouseTarget {
public:
    virtual ~MouseTarget() = default;
    virtual void MouseDown(int button, int shift, double x, double y) = 0;
    virtual void MouseMove(int buttons, int shift, double x, double y) = 0;
    virtual void MouseUp(int button, int shift, double x, double y) = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
};

// Turns a widget's mouse events into the old events, with positions converted by toUnits
// from widget pixels (twips by default: 15 a pixel). Click follows MouseUp of any button;
// the second press of a double click gives DblClick instead of MouseDown, and its release
// MouseUp without Click.
class MouseAdapter : public QObject {
public:
    using Converter = std::function<QPointF(QPointF)>;
    MouseAdapter(QWidget* source, MouseTarget& target, Converter toUnits = {});
    void setConverter(Converter toUnits) { toUnits_ = std::move(toUnits); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MouseTarget& target_;
    Converter toUnits_;
    bool pressed_ = false;
    bool afterDouble_ = false;
};

// Mouse pointer numbers.
namespace pointer {
inline constexpr int Default = 0, Arrow = 1, Cross = 2, IBeam = 3, SizeAll = 5, SizeNESW = 6, SizeNS = 7,
                     SizeNWSE = 8, SizeWE = 9, UpArrow = 10, Hourglass = 11, NoDrop = 12, ArrowHourglass = 13,
                     ArrowQuestion = 14, SizeAllAlt = 15, Custom = 99;
}

// A cursor file (.cur or .ico, with the hot spot a .cur file holds); nothing when it cannot
// be read.
std::optional<QCursor> LoadCursorFile(const std::string& path);
// Sets a widget's pointer by number; 99 takes cursorFile, and an unreadable file gives the
// default pointer (never an error).
void SetMousePointer(QWidget* w, int pointer, const std::string& cursorFile = {});
// The pointer over every window of the program (11 hourglass while busy); 0 gives each
// window its own pointer back.
void SetScreenPointer(int pointer);
int ScreenPointer();

}  // namespace platform
