#pragma once
// Answers the section's interval dialog from a test: the action runs on the open window
// from inside its modal loop.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/Forms.h"
#include "xsection/ui/IntervalSetForm.h"

namespace velt::test {

inline void OnIntervalDialog(std::function<void(IntervalSetForm&)> act) {
    QTimer::singleShot(0, [act] {
        auto* f = dynamic_cast<IntervalSetForm*>(platform::Forms::Find(kIntervalSetForm));
        ASSERT_NE(f, nullptr) << "the interval dialog is not open";
        act(*f);
    });
}

template <class W = QWidget>
W* Control(IntervalSetForm& f, const char* name) {
    W* w = f.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void Press(IntervalSetForm& f, const char* name) { Control<QPushButton>(f, name)->click(); }

// The interval typed and OK pressed (nullptr: Cancel).
inline void AnswerInterval(const char* text) {
    OnIntervalDialog([text](IntervalSetForm& f) {
        if (!text) return Press(f, "Command2");
        Control<QComboBox>(f, "Combo1")->setCurrentText(text);
        Press(f, "Command1");
    });
}

}  // namespace velt::test
