#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Numbers as a number field shows and takes them, and as they are stored: the record
// binding shows a stored number and stores a typed one with the same two rules the entry
// fields check a number with, so that a value shown is one the field takes back.
namespace NumberText {

// The value of a number field's text: one number, made of digits with at most one decimal
// point (where points are allowed) and at least one digit, blanks around allowed. A whole
// number comes back as an integer, any other as a double; an empty text as a null value.
// Nothing for anything else ("8.5.5", ".", "12a").
std::optional<QVariant> numberValue(const QString &text, bool allowPoint = true);
// A stored number as a number field shows it, exactly: a whole number in full, any other in
// the fewest digits that read back as it ("1357.95"); either in plain digits with at most
// one point, never with an exponent.
QString numberText(const QVariant &stored);

} // namespace NumberText
