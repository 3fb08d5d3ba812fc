#pragma once
// The names a screen reader speaks for the controls: the caption the user
// sees beside each, taken from the caption itself.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string_view>

namespace fluvan::platform {

// A caption as it is spoken: without its access-key mark, its closing colon
// and the blanks that only place it.
QString gesprochen(const QString& caption);

// The control carries the caption as its name.
void benenne(QWidget* steuerelement, std::string_view caption);

// The input carries the label's caption as its name and the label as the one
// it is labelled by: a screen reader speaks a drop-down list by its current
// entry and names it by that relation.
void beschrifte(QWidget* eingabe, QLabel* label);

}  // namespace fluvan::platform
