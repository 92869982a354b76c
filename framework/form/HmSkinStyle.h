#pragma once

#include <QProxyStyle>

/// The style of skinned controls: it paints each control's face through the control's skinner
/// (THmSkinControl) and leaves everything else to the application's style.
class THmSkinStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// The one style all skinned controls share; it lives as long as the application.
    static THmSkinStyle* instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    THmSkinStyle();
};
