/*
 * Completes a step list by a fixed run of rules on plain text. Each rule tests what the rules
 * before it left behind, so their order is part of the result. TUseFlow searches, appends to and
 * cuts from one string and never parses it into numbers.
 */
#include "flows/templates/FlowTemplateRules.h"

#include <initializer_list>

#include <QStringList>

namespace {

class TUseFlow {
public:
    explicit TUseFlow(const QString& text) : m_text(text) {}

    bool holds(int step) const { return m_text.contains(QString::number(step)); }
    bool holdsAll(std::initializer_list<int> steps) const {
        for (int step : steps) {
            if (!holds(step)) {
                return false;
            }
        }
        return true;
    }
    bool holdsAny(std::initializer_list<int> steps) const {
        for (int step : steps) {
            if (holds(step)) {
                return true;
            }
        }
        return false;
    }
    void add(std::initializer_list<int> steps) {
        QStringList numbers;
        for (int step : steps) {
            numbers.append(QString::number(step));
        }
        // An empty text takes the numbers alone, so the list does not start with a comma.
        m_text = m_text.isEmpty() ? numbers.join(u',') : m_text + u',' + numbers.join(u',');
    }
    void remove(int step) {
        const QString digits = QString::number(step);
        const int at = m_text.indexOf(digits);
        if (at >= 0) {
            m_text.remove(at, digits.size());
        }
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace

QString CompleteUseFlow(const QString& chosen) {
    TUseFlow flow(chosen);
    // An empty choice becomes "505,535,537,561" here; the last rule then appends 565.
    if (!flow.holdsAll({505, 535, 537, 561})) {
        flow.add({505, 535, 537, 561});
    }
    // The choice "541" grows to "541,505,535,537,561,543,547" at this point; 545 and 565 follow
    // from the later rules.
    if (flow.holdsAny({541, 543, 547})) {
        flow.add({543, 547});
    }
    if (flow.holdsAny({563, 567})) {
        flow.add({563, 565});
        if (flow.holds(543) && !flow.holds(567)) {
            flow.add({567});
        }
        if (!flow.holds(543) && flow.holds(567)) {
            flow.remove(567);
        }
        // With "543,545,563" chosen, 545 is cut out and the text begins "543,,563": readers of the
        // list must accept an empty entry.
        if (flow.holds(543) && flow.holds(545)) {
            flow.remove(545);
        }
    } else if (flow.holds(543) && !flow.holds(545)) {
        flow.add({545});
    }
    if (flow.holdsAny({555, 557, 551, 553, 559})) {
        flow.add({557, 551, 553, 555, 559});
    }
    if (flow.holds(565) && flow.holds(559)) {
        flow.remove(565);
    }
    if (!flow.holdsAny({563, 565, 567, 557, 551, 553, 559})) {
        flow.add({565});
    }
    return flow.text();
}
