#include "calculators/active/graphs/response_graph.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/format.h"
#include "platform/graphics/text_attributes.h"

namespace graphs {

const GraphVariant kLowPassGain{FrequencyRule::EndsAtFloor, 5, 5, ValueAxis::Gain, false, false};
const GraphVariant kLowPassPhase{FrequencyRule::EndsAtFloor, 5, 5, ValueAxis::FallingPhase, false, false};
const GraphVariant kHighPassGain{FrequencyRule::StartsAtFloor, 5, 3, ValueAxis::Gain, true, false};
const GraphVariant kHighPassPhase{FrequencyRule::StartsAtFloor, 6, 3, ValueAxis::RisingPhase, false, true};

namespace {

// The plot area's margins: left, top, right, bottom.
constexpr double kLeft = 25;
constexpr double kTop = 10;
constexpr double kRightMargin = 6;
constexpr double kBottomMargin = 15;

const char* const kUnits[] = {"pHz", "nHz", "µHz", "mHz", "Hz", "kHz", "MHz", "GHz"};

graphics::TextAttributes labelAttributes() {
    graphics::TextAttributes attributes;
    attributes.font = graphics::FontDescriptor::named("Futura-CondensedMedium", 10);
    attributes.paragraphStyle = graphics::ParagraphStyle::defaultStyle();
    attributes.paragraphStyle.lineBreakMode = graphics::LineBreakMode::TruncatingTail;
    attributes.paragraphStyle.alignment = graphics::TextAlignment::Right;
    return attributes;
}

// Everything one pass derives from the view's size, the stage count and the floor frequency.
struct Plot {
    double width = 0;
    double height = 0;
    double floor = 0;  // minDb
    FrequencyAxis axis;
    int span = 0;
    double decadeWidth = 0;
    // Value lines: their count, the value of one step and its height.
    double steps = 0;
    double stepValue = 10;
    double stepHeight = 0;
    double phaseMax = 0;

    double xOf(double f) const { return kLeft + decadeWidth * (std::log10(f) - axis.start); }
    double right() const { return kLeft + width; }
    double bottom() const { return kTop + height; }
};

double yOf(const Plot& plot, ValueAxis axis, double value) {
    switch (axis) {
        case ValueAxis::Gain: return kTop + plot.height * value / plot.floor;
        case ValueAxis::FallingPhase: return kTop - plot.height * value / plot.phaseMax;
        case ValueAxis::RisingPhase: break;
    }
    return plot.bottom() - plot.height * value / plot.phaseMax;
}

// The y of value line i (or of half-step line i when `parts` is 2), from 0 dB or 0° on.
double valueLineY(const Plot& plot, ValueAxis axis, double i, double parts) {
    const double offset = plot.stepHeight * i / parts;
    return axis == ValueAxis::RisingPhase ? plot.bottom() - offset : kTop + offset;
}

// The label of value line i; never "-0".
std::string valueLabel(ValueAxis axis, double stepValue, int i) {
    switch (axis) {
        case ValueAxis::Gain: return foundation::format("%d", -10 * i);
        case ValueAxis::FallingPhase: return foundation::format("%g°", i == 0 ? 0.0 : -stepValue * i);
        case ValueAxis::RisingPhase: break;
    }
    return foundation::format("%g°", stepValue * i);
}

// Joins points into one path; a point that is not finite is left out, so the next one joins the
// last that was added.
class PathBuilder {
public:
    explicit PathBuilder(graphics::Context& context) : context_(context) {}
    void add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        if (started_) {
            context_.addLineToPoint(x, y);
        } else {
            context_.moveToPoint(x, y);
            started_ = true;
        }
    }
    void line(double x1, double y1, double x2, double y2) {
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
        context_.moveToPoint(x1, y1);
        context_.addLineToPoint(x2, y2);
    }
    void vertical(const Plot& plot, double x) { line(x, kTop, x, plot.bottom()); }
    void horizontal(const Plot& plot, double y) { line(kLeft, y, plot.right(), y); }

private:
    graphics::Context& context_;
    bool started_ = false;
};

void stroke(graphics::Context& context, const graphics::Color& color, double width,
            const std::function<void(PathBuilder&)>& build) {
    context.setStrokeColor(color);
    context.setLineWidth(width);
    PathBuilder path(context);
    build(path);
    context.strokePath();
}

// Value lines run from i = 0 as long as i does not pass the last step, which may be fractional.
int lastLine(double steps, double parts) { return static_cast<int>(std::floor(steps * parts)); }

void drawGrid(graphics::Context& context, const Plot& plot, const GraphVariant& variant, double scale) {
    stroke(context, colors::kGrid, 1, [&](PathBuilder& path) {
        for (int i = 0; i <= plot.span; ++i) path.vertical(plot, roundToPixels(kLeft + i * plot.decadeWidth, scale));
        for (int i = 0; i <= lastLine(plot.steps, 1); ++i)
            path.horizontal(plot, roundToPixels(valueLineY(plot, variant.axis, i, 1), scale));
    });
}

void drawLabels(graphics::Context& context, const Plot& plot, const GraphVariant& variant) {
    const graphics::TextAttributes attributes = labelAttributes();
    for (int i = 0; i <= lastLine(plot.steps, 1); ++i) {
        const double y = valueLineY(plot, variant.axis, i, 1);
        context.drawInRect(valueLabel(variant.axis, plot.stepValue, i), {0, y - 6, 22, y + 4}, attributes);
    }
    const double top = plot.bottom() + variant.labelOffset;
    const double height = plot.height + 20 + variant.labelOffset;
    for (int i = 0; i <= plot.span; ++i) {
        const double x = i * plot.decadeWidth;
        // The rectangle ends 5 points right of the decade line, where the text ends.
        context.drawInRect(decadeName(plot.axis.start + i), {x / 2, top, x / 2 + 30, height}, attributes);
    }
}

void drawMinorGrid(graphics::Context& context, const Plot& plot, const GraphVariant& variant, double scale) {
    stroke(context, colors::kMinorGrid, 0.5, [&](PathBuilder& path) {
        for (int i = 0; i <= plot.span; ++i) {
            for (int j = 1; j <= 9; ++j)
                path.vertical(plot, kLeft + i * plot.decadeWidth + plot.decadeWidth * std::log10(j));
        }
        for (int i = 0; i <= lastLine(plot.steps, 2); ++i)
            path.horizontal(plot, roundToPixels(valueLineY(plot, variant.axis, i, 2), scale));
    });
}

bool keepsSample(const Plot& plot, const GraphVariant& variant, double y) {
    if (y > plot.bottom()) return false;
    return !variant.keepBelowTop || y >= kTop;
}

void drawCurve(graphics::Context& context, const Plot& plot, const GraphVariant& variant, const GraphState& state,
               const GraphQuestions& questions, double floorFrequency) {
    const auto y = [&](double f) { return yOf(plot, variant.axis, questions.valueAt(f)); };
    const graphics::Color& color = variant.axis == ValueAxis::Gain ? colors::kGainCurve : colors::kPhaseCurve;
    stroke(context, color, 2, [&](PathBuilder& path) {
        double x0 = 0;
        if (variant.curveFromFloor) {
            const double f0 = std::max(floorFrequency, std::pow(10.0, plot.axis.start));
            x0 = plot.decadeWidth * (std::log10(f0) - plot.axis.start);
            path.add(kLeft + x0, y(f0));
            if (x0 > plot.width) return;
        } else {
            path.add(kLeft, y(std::pow(10.0, plot.axis.start)));
        }
        // One sample per point of width; the count is bounded by the width alone.
        const int samples = static_cast<int>(std::floor(plot.width - x0)) + 1;
        for (int i = 0; i < samples; ++i) {
            const double x = x0 + i;
            const double sampleY = y(std::pow(10.0, plot.axis.start + x / plot.decadeWidth));
            if (keepsSample(plot, variant, sampleY)) path.add(roundToPixels(kLeft + x, state.scale), sampleY);
        }
    });
}

void drawCutOff(graphics::Context& context, const Plot& plot, const GraphQuestions& questions) {
    stroke(context, colors::kCutOff, 1, [&](PathBuilder& path) {
        path.horizontal(plot, kTop + plot.height * -3 / plot.floor);
        const double cutOff = questions.frequencyAtGain(-3);
        if (cutOff > 0) path.vertical(plot, plot.xOf(cutOff));
    });
}

void drawMarker(graphics::Context& context, const Plot& plot, const GraphVariant& variant, const GraphState& state,
                const GraphQuestions& questions) {
    // The marked frequency must lie on the axis, whose ends are whole decades.
    const bool onAxis = state.fx >= std::pow(10.0, plot.axis.start) && state.fx <= std::pow(10.0, plot.axis.end);
    if (variant.axis == ValueAxis::Gain) {
        stroke(context, colors::kGainMarker, 1, [&](PathBuilder& path) {
            if (state.Kx >= plot.floor && state.Kx <= 0) path.horizontal(plot, yOf(plot, variant.axis, state.Kx));
            if (onAxis) path.vertical(plot, plot.xOf(state.fx));
        });
        return;
    }
    stroke(context, colors::kPhaseMarker, 1, [&](PathBuilder& path) {
        const double phase = questions.valueAt(state.fx);
        const bool inRange = variant.axis == ValueAxis::FallingPhase ? (phase >= -plot.phaseMax && phase <= 0)
                                                                     : (phase >= 0 && phase <= plot.phaseMax);
        if (inRange && onAxis) {
            path.horizontal(plot, yOf(plot, variant.axis, phase));
            path.vertical(plot, plot.xOf(state.fx));
        }
    });
}

void setValueAxis(Plot& plot, const GraphVariant& variant, uint8_t n) {
    if (variant.axis == ValueAxis::Gain) {
        plot.steps = std::ceil(-plot.floor / 10);
        plot.stepHeight = plot.height / plot.steps;
        return;
    }
    // The fewest degrees per line, in tens, that keep the lines 10 points apart or more.
    plot.phaseMax = 90.0 * n;
    // The smallest k from 1 up with plotH / (9·N / k) ≥ 10, found without counting up to it, so
    // that a plot a hair high ends as fast as any other.
    const double tens = 9.0 * n;
    const auto fits = [&](double k) { return plot.height / (tens / k) >= 10; };
    double k = std::max(1.0, std::ceil(10 * tens / plot.height));
    if (k > 1 && fits(k - 1)) k -= 1;
    if (!fits(k)) k += 1;
    plot.steps = tens / k;
    plot.stepValue = 10.0 * k;
    plot.stepHeight = plot.height / plot.steps;
}

}  // namespace

double roundToPixels(double v, double scale) { return std::round(v * scale) / scale; }

std::string decadeName(int decade) {
    const int remainder = ((decade % 3) + 3) % 3;
    const int thousands = (decade - remainder) / 3;
    const std::string digits = "1" + std::string(static_cast<std::size_t>(remainder), '0');
    const int unit = thousands + 4;
    if (unit < 0 || unit >= static_cast<int>(std::size(kUnits))) return digits;
    return digits + kUnits[unit];
}

double floorGain(uint8_t n) { return std::max(-60.0 * n, -200.0); }

FrequencyAxis frequencyAxis(const GraphVariant& variant, double floorFrequency) {
    const double decade = std::log10(floorFrequency);
    if (variant.rule == FrequencyRule::StartsAtFloor) {
        const int start = static_cast<int>(std::floor(decade));
        return {start, start + variant.decades};
    }
    const int end = static_cast<int>(std::round(decade));
    // From 1 Hz on while the floor lies within five decades of it; five decades before the
    // floor otherwise, also below 1 Hz.
    if (end >= 1 && end < 5) return {0, end};
    return {end - 5, end};
}

void drawResponseGraph(graphics::Context& context, const graphics::Rect& rect, const GraphVariant& variant,
                       const GraphState& state, const GraphQuestions& questions) {
    if (state.N == 0 || !questions.frequencyAtGain || !questions.valueAt) return;
    if (!(state.scale > 0) || !std::isfinite(state.scale)) return;
    Plot plot;
    plot.width = rect.width - kLeft - kRightMargin;
    plot.height = rect.height - kTop - kBottomMargin;
    if (!(plot.width > 0) || !(plot.height > 0)) return;
    plot.floor = floorGain(state.N);
    const double floorFrequency = questions.frequencyAtGain(plot.floor);
    // A floor frequency the decimal exponents cannot hold leaves no axis to draw.
    if (!(floorFrequency >= 1e-300) || !(floorFrequency <= 1e300)) return;
    plot.axis = frequencyAxis(variant, floorFrequency);
    plot.span = plot.axis.end - plot.axis.start;
    plot.decadeWidth = plot.width / plot.span;
    setValueAxis(plot, variant, state.N);

    drawGrid(context, plot, variant, state.scale);
    drawLabels(context, plot, variant);
    drawMinorGrid(context, plot, variant, state.scale);
    drawCurve(context, plot, variant, state, questions, floorFrequency);
    if (variant.axis == ValueAxis::Gain) drawCutOff(context, plot, questions);
    drawMarker(context, plot, variant, state, questions);
}

}  // namespace graphs
