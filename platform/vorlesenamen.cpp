#include "platform/vorlesenamen.h"

#include "platform/qtext.h"

namespace fluvan::platform {

QString gesprochen(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    // A single "&" marks the access key; "&&" stands for one "&".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') ++i;
        if (i < caption.size()) text += caption[i];
    }
    text = text.simplified();
    if (text.endsWith(u':')) text = text.chopped(1).simplified();
    return text;
}

void benenne(QWidget* steuerelement, std::string_view caption) {
    steuerelement->setAccessibleName(gesprochen(qtext(caption)));
}

void beschrifte(QWidget* eingabe, QLabel* label) {
    eingabe->setAccessibleName(gesprochen(label->text()));
    // A label with an "&" in its text would, as a buddy, take that letter as
    // an access key and underline it: keys and screen stay as they are.
    if (!label->text().contains(u'&')) label->setBuddy(eingabe);
}

}  // namespace fluvan::platform
