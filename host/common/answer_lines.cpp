/*
 * Picks fixed texts by input device; the returned pointers are to string literals, so they stay
 * valid for the whole run.
 */
#include "host/common/answer_lines.h"

QuestionText QuestionLines(PointerName pointer, bool controller) {
    // Tested first, so a connected controller overrides either pointer wording.
    if (controller) return QuestionText{{"END THE RACE?", "START OR ENTER: END", "BACK OR ESC: GO ON"}};
    if (pointer == PointerName::Click) return QuestionText{{"END THE RACE?", "CLICK OR ENTER: END", "ESC OR P: GO ON"}};
    return QuestionText{{"END THE RACE?", "TAP OR ENTER: END", "ESC OR P: GO ON"}};
}

CardAnswersText CardAnswerLines(bool controller) {
    if (controller) return CardAnswersText{{"START OR ENTER: RACE AGAIN", "BACK OR ESC: QUIT"}};
    return CardAnswersText{{"ENTER: RACE AGAIN", "ESC: QUIT"}};
}
