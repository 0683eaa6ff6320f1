#pragma once

class Form;

// Centres the window horizontally on the screen and 300 twips above the vertical centre.
// The screen's size counts for every window, a child window too, whose position counts
// from the main window's inner area; there a window too large for the screen keeps its top
// left edges in the inner area.
void CenterForm(Form *window);
// Centres a dialog over the window that owns it: the dialog it is opened from, else the
// child window in front, else the main window.
void CenterOverOwner(Form *window);
// The arithmetic: each difference rounded half to even, then halved toward zero.
int centeredOffsetTwips(double screenTwips, double windowTwips);
