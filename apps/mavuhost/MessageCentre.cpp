#include "apps/mavuhost/MessageCentre.h"

namespace mavuhost {

namespace {

QString captioned(const QString& caption, const QString& text) {
    return caption.isEmpty() ? text : caption + QStringLiteral("：") + text;
}

} // namespace

QString MessageCentreText(const TqmMsg& msg) {
    if (msg.MsgType == u"301") {
        return QString();
    }
    if (msg.MsgType == u"302") {
        return captioned(msg.MsgCaption, msg.MsgTitle);
    }
    if (!msg.MsgTitle.isEmpty()) {
        return msg.MsgTitle;
    }
    return msg.MsgCaption.isEmpty() ? msg.MsgText : msg.MsgCaption;
}

} // namespace mavuhost
