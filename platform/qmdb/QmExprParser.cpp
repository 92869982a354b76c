#include "platform/qmdb/QmExprParser.h"

#include "platform/base/MavuError.h"

namespace mavu::qmdb {

namespace {

using NodePtr = std::unique_ptr<TExprNode>;

enum class Tok { End, Name, Field, Text, Number, Symbol };

struct Token {
    Tok kind = Tok::End;
    QString text;
};

class Parser {
public:
    Parser(const QString& text, const TQmExprParser::FieldTypeMap& fieldType) : m_text(text), m_fieldType(fieldType) {
        advance();
    }

    NodePtr parse() {
        NodePtr node = orExpr();
        if (m_token.kind != Tok::End) {
            fail();
        }
        return node;
    }

private:
    [[noreturn]] void fail() const { throw MavuError(QStringLiteral("表达式错误：%1").arg(m_text)); }

    bool isWord(const char* word) const {
        return m_token.kind == Tok::Name && m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const {
        return m_token.kind == Tok::Symbol && m_token.text == QLatin1String(symbol);
    }
    void expectSymbol(const char* symbol) {
        if (!isSymbol(symbol)) {
            fail();
        }
        advance();
    }

    void advance() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace()) {
            ++m_pos;
        }
        m_token = Token();
        if (m_pos >= m_text.size()) {
            return;
        }
        const QChar c = m_text[m_pos];
        if (c == u'[') {
            const qsizetype end = m_text.indexOf(u']', m_pos);
            if (end < 0) {
                fail();
            }
            m_token = {Tok::Field, m_text.mid(m_pos + 1, end - m_pos - 1)};
            m_pos = end + 1;
        } else if (c == u'\'') {
            readText();
        } else if (c.isDigit() || (c == u'.' && m_pos + 1 < m_text.size() && m_text[m_pos + 1].isDigit())) {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.')) {
                ++m_pos;
            }
            m_token = {Tok::Number, m_text.mid(start, m_pos - start)};
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_')) {
                ++m_pos;
            }
            m_token = {Tok::Name, m_text.mid(start, m_pos - start)};
        } else {
            const QString two = m_text.mid(m_pos, 2);
            const bool pair = two == QLatin1String("<>") || two == QLatin1String("<=") || two == QLatin1String(">=");
            m_token = {Tok::Symbol, pair ? two : QString(c)};
            m_pos += pair ? 2 : 1;
        }
    }

    void readText() {
        QString value;
        for (++m_pos;; ++m_pos) {
            if (m_pos >= m_text.size()) {
                fail();
            }
            if (m_text[m_pos] == u'\'') {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\'') {
                    value += u'\'';
                    ++m_pos;
                    continue;
                }
                ++m_pos;
                break;
            }
            value += m_text[m_pos];
        }
        m_token = {Tok::Text, value};
    }

    static NodePtr op(TCANOperator code, NodePtr left, NodePtr right = nullptr) {
        auto node = std::make_unique<TExprNode>();
        node->Kind = TExprNodeKind::enOperator;
        node->Operator = code;
        node->Left = std::move(left);
        node->Right = std::move(right);
        return node;
    }
    static NodePtr constant(const QString& value, TFieldType type) {
        auto node = std::make_unique<TExprNode>();
        node->Value = value;
        node->DataType = type;
        return node;
    }

    NodePtr orExpr() {
        NodePtr node = andExpr();
        while (isWord("or")) {
            advance();
            node = op(TCANOperator::toOR, std::move(node), andExpr());
        }
        return node;
    }
    NodePtr andExpr() {
        NodePtr node = notExpr();
        while (isWord("and")) {
            advance();
            node = op(TCANOperator::toAND, std::move(node), notExpr());
        }
        return node;
    }
    NodePtr notExpr() {
        if (isWord("not")) {
            advance();
            return op(TCANOperator::toNOT, notExpr());
        }
        return comparison();
    }

    NodePtr comparison() {
        NodePtr left = sum();
        static const std::pair<const char*, TCANOperator> symbols[] = {
            {"=", TCANOperator::toEQ}, {"<>", TCANOperator::toNE}, {">", TCANOperator::toGT},
            {"<", TCANOperator::toLT}, {">=", TCANOperator::toGE}, {"<=", TCANOperator::toLE}};
        for (const auto& [symbol, code] : symbols) {
            if (isSymbol(symbol)) {
                advance();
                return op(code, std::move(left), sum());
            }
        }
        if (isWord("like")) {
            advance();
            return op(TCANOperator::toLIKE, std::move(left), sum());
        }
        if (isWord("in")) {
            advance();
            return inList(std::move(left));
        }
        if (isWord("is")) {
            advance();
            const bool negated = isWord("not");
            if (negated) {
                advance();
            }
            if (!isWord("null")) {
                fail();
            }
            advance();
            return op(negated ? TCANOperator::toNE : TCANOperator::toEQ, std::move(left), constant({}, ftString));
        }
        return left;
    }

    NodePtr inList(NodePtr left) {
        NodePtr node = op(TCANOperator::toIN, std::move(left));
        expectSymbol("(");
        node->Args.push_back(sum());
        while (isSymbol(",")) {
            advance();
            node->Args.push_back(sum());
        }
        expectSymbol(")");
        return node;
    }

    NodePtr sum() {
        NodePtr node = product();
        while (isSymbol("+") || isSymbol("-")) {
            const TCANOperator code = isSymbol("+") ? TCANOperator::toADD : TCANOperator::toSUB;
            advance();
            node = op(code, std::move(node), product());
        }
        return node;
    }
    NodePtr product() {
        NodePtr node = primary();
        while (isSymbol("*") || isSymbol("/") || isWord("mod")) {
            const TCANOperator code =
                isSymbol("*") ? TCANOperator::toMUL : (isSymbol("/") ? TCANOperator::toDIV : TCANOperator::toMOD);
            advance();
            node = op(code, std::move(node), primary());
        }
        return node;
    }

    NodePtr primary() {
        const Token token = m_token;
        switch (token.kind) {
        case Tok::Text:
            advance();
            return constant(token.text, ftString);
        case Tok::Number:
            advance();
            return constant(token.text, token.text.contains(u'.') ? ftFloat : ftInteger);
        case Tok::Field:
            advance();
            return field(token.text);
        case Tok::Name:
            advance();
            return token.text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 ? constant({}, ftString)
                                                                                       : field(token.text);
        case Tok::Symbol:
            if (token.text == QLatin1String("(")) {
                advance();
                NodePtr node = orExpr();
                expectSymbol(")");
                return node;
            }
            if (token.text == QLatin1String("-")) {
                advance();
                return op(TCANOperator::toSUB, constant(QStringLiteral("0"), ftInteger), primary());
            }
            break;
        case Tok::End:
            break;
        }
        fail();
    }

    NodePtr field(const QString& name) const {
        auto node = std::make_unique<TExprNode>();
        node->Kind = TExprNodeKind::enField;
        node->FieldName = name;
        node->DataType = m_fieldType ? m_fieldType(name) : ftUnknown;
        return node;
    }

    QString m_text;
    const TQmExprParser::FieldTypeMap& m_fieldType;
    qsizetype m_pos = 0;
    Token m_token;
};

} // namespace

TQmExprParser::TQmExprParser(const QString& text, FieldTypeMap fieldType) {
    m_root = Parser(text, fieldType).parse();
}

} // namespace mavu::qmdb
