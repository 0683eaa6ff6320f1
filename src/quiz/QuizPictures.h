#pragma once

#include "QuizRules.h"

#include <QPixmap>

// The quiz's pictures, drawn here: the three medals of one strip (gold star on a red
// ribbon, silver cross on a white ribbon, bronze disc on a green ribbon), the tick and
// the cross of the results grid, and the editor's star beside the winning answer.
namespace QuizPictures {

inline constexpr int kMedalWidth = 43; // a strip of three is 129 by 64 pixels
inline constexpr int kMedalHeight = 64;

// An empty picture for NoMedal.
QPixmap medal(QuizRules::Medal medal);
QPixmap tick();  // a right answer, 16 by 16
QPixmap cross(); // a wrong answer, 16 by 16
QPixmap star();  // 24 by 24

} // namespace QuizPictures
