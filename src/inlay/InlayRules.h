#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// What the inlay windows compute without a window: the lines of the track chooser, the
// chosen track entries, the noise-reduction notes' cycle, the font and size lists, the
// side marks' places and the rounding the designers use. All places are in twips.
namespace InlayRules {

// "Title (Artist: Name - ID: 12)"; an empty title or artist adds nothing. The title and the
// artist are isolated (BidiText::isolated). The engine lists the albums in the order of the
// same line, as Column::Albums::ListLine writes it.
QString albumLine(const QVariant &title, const QVariant &artist, qint64 id);
// A blank, the place counted from 1, ": " and the title exactly as stored.
QString trackLine(int place, const QVariant &title);
// The order of a sorted list box (the albums, the font names): ascending whatever the case.
bool sortedListBefore(const QString &a, const QString &b);

// The entries handed to a designer: the listed lines from place `start` (counted from 1)
// to the last, whole with their numbers or, without them, from just after the first
// colon. A start of 0 or beyond the list gives none.
QStringList chosenTracks(const QStringList &lines, int start, bool withNumbers);

// A whole number as the designers round a number: halves to the even neighbour.
int roundHalfEven(double value);
// A number read from the start of a text as the designers read one ("8.25", " 4"); empty
// when the text does not begin with a number.
std::optional<double> leadingNumber(const QString &text);

// The next text of a noise-reduction note on a click; empty when the text is not one of
// the cycle's.
std::optional<QString> nextNoiseReduction(const QString &text);

// The size list: the sizes the window's font takes when asked for 5, then for each whole
// size from 5 to 32, each kept only when it lies more than 1 from the last one kept.
// `taken` answers the size the font takes for a requested size.
QStringList fontSizeList(const std::function<double(int requested)> &taken);
// A font family as the user knows it: the system names a family that several foundries
// make "Name [Foundry]", once per foundry.
QString familyName(const QString &systemName);
// The font list: the system's family names as the user knows them, without a name that
// repeats the one before it, in ascending order whatever the case.
QStringList fontNameList(const QStringList &systemNames);
// The first entry whose number equals the size, or -1.
int indexOfSize(const QStringList &entries, double size);

// The tape inlay's side marks and noise-reduction notes: their lefts with the marks at the
// right ends of their sides' lists or at their left ends.
struct SideMarkPlaces
{
    int markA, markB, noteA, noteB;
};
SideMarkPlaces sideMarkPlaces(bool marksAtLeft);

} // namespace InlayRules
