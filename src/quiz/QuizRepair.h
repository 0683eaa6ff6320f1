#pragma once

// Quiz > Repair Quiz: gives the quiz file what it lacks of its layout, then finds the
// questions whose Used flag a game left set (the program was stopped during a game) and,
// when the user agrees, clears them.
void RepairQuiz();
