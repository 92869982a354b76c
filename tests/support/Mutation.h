#pragma once

#include <string>
#include <string_view>

#include <QRandomGenerator>

namespace testsupport {

/// `text` mutated for one round of a mutation test: every third round cut short at a random length, the
/// others with 1 + round % `flipKinds` of its bytes replaced by bytes of `marks`.
inline std::string mutatedText(std::string text, int round, int flipKinds, std::string_view marks,
                               QRandomGenerator& random) {
    if (round % 3 == 0) {
        text.resize(random.bounded(int(text.size())));
        return text;
    }
    for (int flips = 0; flips < 1 + round % flipKinds; ++flips) {
        text[random.bounded(int(text.size()))] = marks[size_t(random.bounded(int(marks.size())))];
    }
    return text;
}

} // namespace testsupport
