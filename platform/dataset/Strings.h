#pragma once

#include <functional>

#include <QString>
#include <QStringList>

/// The lines of a query's statement. Its text is the lines joined by a line break (CR LF), so
/// that a line ending in a `--` comment or a token never runs into the next line.
class TStrings {
public:
    void Clear() {
        m_lines.clear();
        changed();
    }
    void Add(const QString& line) {
        m_lines.append(line);
        changed();
    }
    QString Text() const { return m_lines.join(QStringLiteral("\r\n")); }
    int Count() const { return static_cast<int>(m_lines.size()); }

    /// Called after every change (the query closes when its statement changes).
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void changed() {
        if (m_onChange) {
            m_onChange();
        }
    }

    QStringList m_lines;
    std::function<void()> m_onChange;
};
