#include "platform/WholeTextEntry.h"

#include <QEvent>
#include <QLineEdit>

namespace platform {

namespace {

class WholeTextOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            if (auto* b = qobject_cast<QLineEdit*>(o))
                // After the focus change itself, which may place the caret where the mouse was.
                QMetaObject::invokeMethod(b, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void SelectWholeTextOnEntry(QLineEdit* box) { box->installEventFilter(new WholeTextOnFocus(box)); }

}  // namespace platform
