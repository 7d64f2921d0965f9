#pragma once
// The small makers of the Program Options window's controls: each control carries its name
// (an element of a control array as "Name(i)"), its caption and tool tip, and the sentence
// that a mouse press over it ("help") or the focus on it ("focusHelp") writes into the help
// panel. A doubled "&&" of a stored caption or sentence shows as one "&".

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/QtText.h"

namespace velt::configcontrols {

inline QString Shown(const std::string& stored) { return platform::ToQString(stored).replace("&&", "&"); }

inline void Help(QWidget* w, const std::string& sentence) { w->setProperty("help", Shown(sentence)); }
inline void FocusHelp(QWidget* w, const std::string& sentence) { w->setProperty("focusHelp", Shown(sentence)); }

template <class T>
T* Named(T* w, const std::string& name, const std::string& tip, QLayout* into) {
    w->setObjectName(platform::ToQString(name));
    if (!tip.empty()) w->setToolTip(platform::ToQString(tip));
    if (into) into->addWidget(w);
    return w;
}

// Buttons keep "&&" for Qt, which shows it as one "&".
inline QRadioButton* Option(const std::string& name, const std::string& caption, const std::string& tip,
                            QWidget* parent, QLayout* into) {
    return Named(new QRadioButton(platform::ToQString(caption), parent), name, tip, into);
}
inline QCheckBox* Check(const std::string& name, const std::string& caption, const std::string& tip, QWidget* parent,
                        QLayout* into) {
    return Named(new QCheckBox(platform::ToQString(caption), parent), name, tip, into);
}
inline QLabel* Label(const std::string& name, const std::string& caption, QWidget* parent, QLayout* into) {
    return Named(new QLabel(Shown(caption), parent), name, {}, into);
}
inline QLineEdit* Box(const std::string& name, const std::string& tip, QWidget* parent, QLayout* into) {
    auto* t = Named(new QLineEdit(parent), name, tip, into);
    t->setMaximumWidth(70);
    return t;
}
inline QGroupBox* Frame(const std::string& name, const std::string& caption, QWidget* parent) {
    return Named(new QGroupBox(platform::ToQString(caption), parent), name, {}, nullptr);
}
inline std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

}  // namespace velt::configcontrols
