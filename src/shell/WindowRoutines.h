#pragma once

#include <QString>

class Form;

// Routines every window uses.

// Centres the window horizontally on the screen and 300 twips above the vertical centre.
// The screen's size counts for every window, a child window too, whose position counts
// from the main window's inner area.
void CenterForm(Form *window);
// The arithmetic: each difference rounded half to even, then halved toward zero.
int centeredOffsetTwips(double screenTwips, double windowTwips);

// The warning that a required field is empty; the caller then puts the focus on it.
void MandatoryFieldMessage(const QString &fieldName);
