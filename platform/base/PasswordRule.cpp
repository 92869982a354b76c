#include "platform/base/PasswordRule.h"

#include <bitset>

#include "platform/base/Gbk.h"

QString PasswordRuleFailure(const QString& password, int minLength, int ruleType) {
    enum { kLower, kUpper, kDigit, kOther };
    const QByteArray bytes = toGbk(password);
    std::bitset<4> classes;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        if (isGbkLeadByte(c) && i + 1 < bytes.size()) {
            // The trail byte may be an ASCII letter or digit; it is still part of the character.
            classes.set(kOther);
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            classes.set(kLower);
        } else if (c >= 'A' && c <= 'Z') {
            classes.set(kUpper);
        } else if (c >= '0' && c <= '9') {
            classes.set(kDigit);
        } else {
            classes.set(kOther);
        }
    }
    if (ruleType != 1 && int(classes.count()) < ruleType)
        return QStringLiteral("需要%1种不同字符(大写字母、小写字母、数字、其他)！").arg(ruleType);
    if (bytes.size() < minLength)
        return QStringLiteral("密码长度必须不少于%1位!").arg(minLength);
    return {};
}
