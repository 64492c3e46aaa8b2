/*
 * Draws a picker of side-by-side columns and turns wheel, mouse and key input into row selections.
 * PickerView keeps its data in a State, which reads the columns from the data source and delegate
 * when they are first needed; setting either one marks them stale. A full reload runs reloadAll,
 * readColumn for each column, then layout and layoutColumn, which fetches row views or titles.
 * Input lands in Widget and reaches didSelectRow through userSelectRow, while ColumnWidget paints
 * titles and Overlay paints the band above them. The widgets hold plain pointers to State, which
 * the destructor clears.
 */
#include "platform/uikit/picker_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/detail/state_overlay.h"
#include "platform/uikit/detail/text_paint.h"

namespace uikit {

namespace {

// The gap between neighbouring columns, in the same units as the picker's bounds.
constexpr double kSpacing = 4;
// Used only for the default column width; layout() centres the columns whatever widths the
// delegate gives.
constexpr double kMargin = 8;

// A column of the picker: a view with a widget of its own.
class ColumnView : public View {
public:
    // Starts with an empty frame, since layout() places the column once all widths are known.
    explicit ColumnView(std::unique_ptr<detail::NativeView> native) : View(std::move(native), Rect{}) {}
};

// Where a custom row view goes: as on the platform it keeps its own size, centred in its row; a
// view without a size of its own (made with no frame) fills the row.
Rect rowViewFrame(const View& view, const Rect& row) {
    const Rect own = view.frame();
    const bool sized = std::isfinite(own.width) && own.width > 0 && std::isfinite(own.height) && own.height > 0;
    if (!sized) {
        return row;
    }
    // A 100 by 30 view in a 160 by 44 row at y 86 lands at x 30, y 93. A view larger than its row
    // gets a negative offset and sticks out evenly on both sides.
    return {row.x + (row.width - own.width) / 2, row.y + (row.height - own.height) / 2, own.width, own.height};
}

}  // namespace

// Shares the width left after margins and gaps equally: 320 wide with 3 columns gives (320 - 16 -
// 8) / 3, about 98.7. The count comes from the picker itself, so reloadAll must have created its
// columns before it asks for widths.
double PickerViewDelegate::widthForComponent(PickerView& picker, int64_t /*component*/) {
    const auto n = static_cast<double>(std::max<int64_t>(1, picker.numberOfComponents()));
    return std::max(0.0, (picker.bounds().width - 2 * kMargin - kSpacing * (n - 1)) / n);
}

double PickerViewDelegate::rowHeightForComponent(PickerView& /*picker*/, int64_t /*component*/) { return 44; }

// An empty title leaves the row blank, though it still counts and can be selected.
std::string PickerViewDelegate::titleForRow(PickerView& /*picker*/, int64_t /*row*/, int64_t /*component*/) {
    return {};
}

std::shared_ptr<View> PickerViewDelegate::viewForRow(PickerView& /*picker*/, int64_t /*row*/, int64_t /*component*/,
                                                     const std::shared_ptr<View>& /*reusing*/) {
    return nullptr;
}

void PickerViewDelegate::didSelectRow(PickerView& /*picker*/, int64_t /*row*/, int64_t /*component*/) {}

// ---------------------------------------------------------------------------------------------

struct PickerView::State {
    struct Column {
        int64_t rows = 0;
        // Stays -1 while the column has no rows; otherwise it lies in 0 to rows - 1, which
        // readColumn restores after each reload.
        int64_t selected = -1;
        double x = 0;
        double width = 0;
        double rowHeight = 44;
        std::shared_ptr<View> view;                      // holds the row views
        std::map<int64_t, std::shared_ptr<View>> shown;  // custom row views on screen
        std::map<int64_t, std::string> titles;           // rows drawn as titles
        // Views move between here and `shown`; layoutColumn offers the one added last to the
        // delegate first.
        std::vector<std::shared_ptr<View>> pool;         // handed out before, not shown now
        int wheel = 0;                                   // wheel angle not yet turned into rows
    };
    class Widget;
    class ColumnWidget;
    class Overlay;

    PickerView& picker;
    PickerViewDataSource* dataSource = nullptr;
    PickerViewDelegate* delegate = nullptr;
    // The index is the component number, and each ColumnWidget finds its column by that index
    // because growing the vector can move the elements.
    std::vector<Column> columns;
    // False until the first load and again after a new data source or delegate; the old columns
    // stay in place until the reload.
    bool loaded = false;
    // Set while layout() runs, so that a call coming back in through layoutSubviews returns at
    // once.
    bool layingOut = false;
    bool showsIndicator = true;
    // The column that the arrow and page keys act on, kept in range by reloadAll and
    // keyPressEvent.
    int64_t focused = 0;
    // Becomes null by itself if Qt deletes the overlay, hence the check before each use.
    QPointer<QWidget> overlay;

    explicit State(PickerView& p) : picker(p) {}

    void ensureLoaded() {
        if (!loaded) {
            reloadAll();
        }
    }
    void reloadAll();
    void readColumn(int64_t c);
    void releaseRows(Column& col);
    void layout();
    void layoutColumn(int64_t c);
    // Top edge of the selected row, centred in the picker: 216 high with rows of 44 gives 86. It
    // is negative when a row is taller than the picker.
    double bandTop(const Column& col) const { return (picker.bounds().height - col.rowHeight) / 2; }
    // Each column also takes half the gap on either side, so a point between two columns belongs
    // to exactly one of them. Outside the columns the result is -1.
    int64_t columnAt(double x) const {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (x >= columns[i].x - kSpacing / 2 && x < columns[i].x + columns[i].width + kSpacing / 2) {
                return static_cast<int64_t>(i);
            }
        }
        return -1;
    }
    int64_t rowAt(int64_t c, double y) const {
        const Column& col = columns[static_cast<std::size_t>(c)];
        if (col.rows == 0 || col.rowHeight <= 0) {
            return -1;
        }
        // Floor rather than truncation, so that a point just above the band counts as the row
        // before. With the band at 86 and rows of 44, y 140 gives 1 and y 80 gives -1, both
        // relative to the selected row.
        const double steps = std::floor((y - bandTop(col)) / col.rowHeight);
        // Keeps the conversion to an integer below within range.
        if (!std::isfinite(steps) || std::abs(steps) > 1e6) {
            return -1;
        }
        const int64_t row = col.selected + static_cast<int64_t>(steps);
        return row >= 0 && row < col.rows ? row : -1;
    }
    // A picker on screen loads its rows on the next pass of the event loop; one off screen waits
    // until it is asked or shown.
    void reloadSoonIfShown();
    // A user's step: moves the selection and tells the delegate when it moved.
    void userStep(int64_t c, int64_t delta) {
        if (c < 0 || c >= static_cast<int64_t>(columns.size())) {
            return;
        }
        const Column& col = columns[static_cast<std::size_t>(c)];
        if (col.rows == 0) {
            return;
        }
        // At either end the clamp gives back the current row, so a step past the end does not
        // reach the delegate. A page step of 5 from row 7 of 10 stops at row 9.
        const int64_t next = std::clamp<int64_t>(col.selected + delta, 0, col.rows - 1);
        if (next != col.selected) {
            picker.userSelectRow(next, c);
        }
    }
};

// The picker's own widget: wheel, clicks and keys.
class PickerView::State::Widget : public detail::ViewWidget {
public:
    PickerView::State* state = nullptr;

    // Takes focus by tab and by click, which the key handling depends on.
    Widget() { setFocusPolicy(Qt::StrongFocus); }

private:
    // Points the pointer moves before a press becomes a drag.
    static constexpr double kDragSlop = 4;
    // A press in progress: `startRow` is what the drag is measured from, and `moved` stays true
    // once set, so dragging back to the start does not turn into a click.
    struct Drag {
        int64_t column = 0;
        double startY = 0;
        int64_t startRow = 0;
        bool moved = false;
    };
    std::optional<Drag> drag_;

    // The overlay is a widget of its own, so both are asked to repaint.
    void refresh() {
        update();
        if (state->overlay) state->overlay->update();
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!state) {
            return;
        }
        state->ensureLoaded();
        const int64_t c = state->columnAt(event->position().x());
        if (c < 0) {
            // Left unaccepted, the event can go on to a parent, such as a scrolling view around
            // the picker.
            event->ignore();
            return;
        }
        event->accept();
        state->focused = c;
        Column& col = state->columns[static_cast<std::size_t>(c)];
        // Small deltas from fine-grained wheels add up until they make a notch. Three deltas of 50
        // give 150, which is one step with 30 kept; the division truncates towards zero, so the
        // other direction works the same way.
        col.wheel += event->angleDelta().y();
        const int steps = col.wheel / 120;  // one row per notch
        col.wheel -= steps * 120;
        if (steps != 0) {
            // Turning the wheel forward gives a positive angle and moves towards row 0, hence the
            // minus sign.
            state->userStep(c, -steps);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (!state || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        state->ensureLoaded();
        event->accept();
        setFocus(Qt::MouseFocusReason);
        const int64_t c = state->columnAt(event->position().x());
        if (c < 0) {
            return;
        }
        state->focused = c;
        drag_ = Drag{c, event->position().y(), state->columns[static_cast<std::size_t>(c)].selected, false};
    }
    // A column follows the finger row by row while dragged, quietly; the delegate hears of the
    // row it comes to rest on. A press released without moving picks the row under it.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!state || !drag_ || !(event->buttons() & Qt::LeftButton)) {
            event->ignore();
            return;
        }
        event->accept();
        Column& col = state->columns[static_cast<std::size_t>(drag_->column)];
        const double dy = event->position().y() - drag_->startY;
        if (!drag_->moved && std::abs(dy) < kDragSlop) return;
        drag_->moved = true;
        if (col.rows == 0 || col.rowHeight <= 0) return;
        // Dragging up brings later rows into the band, so the sign is flipped. Rounding changes
        // the row at half a row's height: with rows of 44, a drag 60 up gives 1.36 and moves one
        // row on.
        const double steps = std::round(-dy / col.rowHeight);
        const int64_t row =
            std::clamp<int64_t>(drag_->startRow + static_cast<int64_t>(std::clamp(steps, -1e6, 1e6)), 0, col.rows - 1);
        if (row != col.selected) {
            // Written directly instead of through userSelectRow, which would call didSelectRow for
            // each row passed.
            col.selected = row;
            state->layoutColumn(drag_->column);
            refresh();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!state || !drag_ || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        event->accept();
        // The drag is copied and cleared before the delegate is called, so nothing that runs from
        // didSelectRow finds a drag still in progress.
        const Drag drag = *drag_;
        drag_.reset();
        // A reload during the drag may have removed the column.
        if (drag.column >= static_cast<int64_t>(state->columns.size())) return;
        const Column& col = state->columns[static_cast<std::size_t>(drag.column)];
        if (drag.moved) {
            // The column already shows this row, but userSelectRow does not skip an unchanged row,
            // so the delegate is still told. A drag that ends where it began tells it nothing.
            if (col.selected != drag.startRow) state->picker.userSelectRow(col.selected, drag.column);
        } else {
            // Click position to row: -1 when it falls outside the existing rows, and then the
            // selection stays.
            const int64_t row = state->rowAt(drag.column, event->position().y());
            if (row >= 0 && row != col.selected) state->picker.userSelectRow(row, drag.column);
        }
        refresh();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!state) {
            return;
        }
        state->ensureLoaded();
        const auto n = static_cast<int64_t>(state->columns.size());
        if (n == 0) {
            event->ignore();
            return;
        }
        // The clamp needs at least one column, which the check above ensures.
        state->focused = std::clamp<int64_t>(state->focused, 0, n - 1);
        switch (event->key()) {
            case Qt::Key_Up: state->userStep(state->focused, -1); break;
            case Qt::Key_Down: state->userStep(state->focused, 1); break;
            case Qt::Key_PageUp: state->userStep(state->focused, -5); break;
            case Qt::Key_PageDown: state->userStep(state->focused, 5); break;
            case Qt::Key_Left: state->focused = std::max<int64_t>(0, state->focused - 1); break;
            case Qt::Key_Right: state->focused = std::min<int64_t>(n - 1, state->focused + 1); break;
            // Other keys are passed on, so that shortcuts and tabbing keep working around the
            // picker.
            default: event->ignore(); return;
        }
        event->accept();
        if (state->overlay) {
            state->overlay->update();
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        ViewWidget::focusInEvent(event);
        if (state && state->overlay) {
            state->overlay->update();
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        ViewWidget::focusOutEvent(event);
        if (state && state->overlay) {
            state->overlay->update();
        }
    }
    void showEvent(QShowEvent* event) override {
        ViewWidget::showEvent(event);
        if (state) {
            // The first showing loads a picker that was set up off screen.
            state->ensureLoaded();
        }
    }
};

// A column: draws the titles of the rows that have no view of their own.
class PickerView::State::ColumnWidget : public detail::ViewWidget {
public:
    PickerView::State* state = nullptr;
    int64_t index = 0;

protected:
    void paintContent(QPainter& painter) override {
        // The state is cleared when the picker goes, and the index can be past the end once a
        // reload has dropped columns.
        if (!state || index >= static_cast<int64_t>(state->columns.size())) {
            return;
        }
        const Column& col = state->columns[static_cast<std::size_t>(index)];
        detail::TextStyle style;
        // The font follows the row height between 10 and 21: rows of 44 would give 24.2 and are
        // held at 21, rows of 30 give 16.5.
        style.font = detail::toQFont(Font::systemFont(std::min(21.0, std::max(10.0, col.rowHeight * 0.55))));
        style.color = Qt::black;
        style.alignment = TextAlignment::Center;
        style.shrinkToFit = true;
        const double top = state->bandTop(col);
        for (const auto& [row, title] : col.titles) {
            // The selected row sits in the band and the others are offset from it by whole rows,
            // the same placing layoutColumn uses for row views.
            const double y = top + static_cast<double>(row - col.selected) * col.rowHeight;
            detail::drawText(painter, QRectF(4, y, width() - 8, col.rowHeight), QString::fromStdString(title), style);
        }
    }
};

// Fades the rows above and below the selection band and draws the band's lines.
class PickerView::State::Overlay : public detail::StateOverlay<PickerView::State> {
public:
    using StateOverlay::StateOverlay;

protected:
    void paintOver(QPainter& painter) override {
        // One band spans the whole picker, so its height comes from the first column, or 44 when
        // there are none.
        const double rowHeight = state->columns.empty() ? 44 : state->columns.front().rowHeight;
        const double top = (height() - rowHeight) / 2;
        const QColor veil(255, 255, 255, 150);
        painter.fillRect(QRectF(0, 0, width(), top), veil);
        painter.fillRect(QRectF(0, top + rowHeight, width(), height() - top - rowHeight), veil);
        if (state->showsIndicator) {
            painter.setPen(QPen(QColor(0xc8, 0xc7, 0xcc), 1));
            // The half-unit offsets centre each line on a pixel row just inside the band: for a
            // band from 86 to 130 the lines lie at 86.5 and 129.5.
            painter.drawLine(QPointF(0, std::round(top) + 0.5), QPointF(width(), std::round(top) + 0.5));
            painter.drawLine(QPointF(0, std::round(top + rowHeight) - 0.5),
                             QPointF(width(), std::round(top + rowHeight) - 0.5));
        }
        QWidget* pickerWidget = parentWidget();
        if (pickerWidget && pickerWidget->hasFocus() && state->focused >= 0 &&
            state->focused < static_cast<int64_t>(state->columns.size())) {
            // The column the keys move: a tint mark under its band.
            const Column& col = state->columns[static_cast<std::size_t>(state->focused)];
            painter.fillRect(QRectF(col.x + col.width * 0.3, top + rowHeight - 3, col.width * 0.4, 2),
                             detail::toQColor(Color::tint()));
        }
    }
};

void PickerView::State::reloadSoonIfShown() {
    auto* widget = static_cast<Widget*>(picker.native().widget());
    if (!widget || !widget->isVisible()) {
        return;
    }
    // The delay lets a data source and a delegate set one after the other be read together; later
    // timers then find the picker loaded. The widget is the timer's context, so the call is
    // dropped if the widget is deleted, and its state is checked again because the picker may have
    // gone first.
    QTimer::singleShot(0, widget, [widget] {
        if (widget->state) {
            widget->state->ensureLoaded();
        }
    });
}

// Empties the column but keeps its views in the pool, so the next layoutColumn asks the delegate
// for each visible row again and can offer these for reuse.
void PickerView::State::releaseRows(Column& col) {
    for (auto& [row, view] : col.shown) {
        view->removeFromSuperview();
        col.pool.push_back(view);
    }
    col.shown.clear();
    col.titles.clear();
}

void PickerView::State::readColumn(int64_t c) {
    Column& col = columns[static_cast<std::size_t>(c)];
    col.rows = dataSource ? std::clamp<int64_t>(dataSource->numberOfRowsInComponent(picker, c), 0, 100'000'000) : 0;
    // A reload that shrinks the column keeps the selection on its last row.
    if (col.rows == 0) {
        col.selected = -1;
    } else {
        // Also turns the -1 of a new or formerly empty column into row 0. With row 7 selected, a
        // reload down to 5 rows leaves row 4.
        col.selected = std::clamp<int64_t>(col.selected, 0, col.rows - 1);
    }
    // Without a delegate, the base class supplies the default sizes.
    PickerViewDelegate fallback;
    PickerViewDelegate& d = delegate ? *delegate : fallback;
    const double w = d.widthForComponent(picker, c);
    col.width = std::isfinite(w) && w > 0 ? w : 0;
    const double h = d.rowHeightForComponent(picker, c);
    // A height that is not finite or not above 1 becomes 44, so the divisions by row height
    // elsewhere never meet zero.
    col.rowHeight = std::isfinite(h) && h > 1 ? h : 44;
    col.wheel = 0;
    releaseRows(col);
}

void PickerView::State::reloadAll() {
    // Set before anything is asked: the data source and delegate may query the picker, as the
    // default widthForComponent does, and each query would otherwise start another reload.
    loaded = true;
    const int64_t n = dataSource ? std::clamp<int64_t>(dataSource->numberOfComponentsInPickerView(picker), 0, 64) : 0;
    // Columns are dropped and added at the end only, so the ones that remain keep their selection
    // and their pooled views.
    while (static_cast<int64_t>(columns.size()) > n) {
        releaseRows(columns.back());
        columns.back().view->removeFromSuperview();
        columns.pop_back();
    }
    while (static_cast<int64_t>(columns.size()) < n) {
        Column col;
        auto* widget = new ColumnWidget;
        widget->state = this;
        widget->index = static_cast<int64_t>(columns.size());
        col.view = std::make_shared<ColumnView>(std::make_unique<detail::NativeView>(widget));
        picker.addSubview(col.view);
        columns.push_back(std::move(col));
    }
    // Runs once all columns exist, because a default width depends on how many there are.
    for (int64_t c = 0; c < n; ++c) {
        readColumn(c);
    }
    focused = std::clamp<int64_t>(focused, 0, std::max<int64_t>(0, n - 1));
    layout();
}

void PickerView::State::layout() {
    if (layingOut) {
        return;
    }
    layingOut = true;
    double total = 0;
    for (const Column& col : columns) {
        total += col.width;
    }
    total += kSpacing * static_cast<double>(columns.empty() ? 0 : columns.size() - 1);
    // Centres the columns as a group. Three of 80 in a picker 320 wide take 248 with gaps, so they
    // start at 36, 120 and 204; a group wider than the picker starts at 0.
    double x = std::max(0.0, (picker.bounds().width - total) / 2);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        Column& col = columns[c];
        col.x = x;
        col.view->setFrame({x, 0, col.width, picker.bounds().height});
        x += col.width + kSpacing;
        layoutColumn(static_cast<int64_t>(c));
    }
    if (overlay) {
        overlay->setGeometry(
            QRect(0, 0, detail::toPixels(picker.bounds().width), detail::toPixels(picker.bounds().height)));
        // Column widgets added since the last layout lie above the overlay until it is raised
        // again.
        overlay->raise();
        overlay->update();
    }
    layingOut = false;
}

void PickerView::State::layoutColumn(int64_t c) {
    Column& col = columns[static_cast<std::size_t>(c)];
    // Titles are asked for anew on every layout, while custom views in `shown` are kept and only
    // moved.
    col.titles.clear();
    const double top = bandTop(col);
    if (col.rows == 0) {
        releaseRows(col);
        col.view->setNeedsDisplay();
        return;
    }
    // Only whole rows are shown: as many above and below the band as fit entirely.
    const double rowsAbove = std::floor(std::max(0.0, top) / col.rowHeight);
    // With the band at 86 and rows of 44, 1.95 rows fit above, so one is shown on each side of the
    // selected row. The cap bounds the number of delegate calls when rows are tiny or the picker
    // is huge.
    const auto reach = static_cast<int64_t>(std::isfinite(rowsAbove) ? std::min(rowsAbove, 1000.0) : 0.0);
    const int64_t first = std::max<int64_t>(0, col.selected - reach);
    const int64_t last = std::min<int64_t>(col.rows - 1, col.selected + reach);
    // Rows gone out of sight give their views back for reuse first.
    for (auto it = col.shown.begin(); it != col.shown.end();) {
        if (it->first < first || it->first > last) {
            it->second->removeFromSuperview();
            col.pool.push_back(it->second);
            it = col.shown.erase(it);
        } else {
            ++it;
        }
    }
    for (int64_t row = first; row <= last; ++row) {
        // In the column's own coordinates, hence x 0.
        const Rect rowFrame{0, top + static_cast<double>(row - col.selected) * col.rowHeight, col.width, col.rowHeight};
        if (auto it = col.shown.find(row); it != col.shown.end()) {
            it->second->setFrame(rowViewFrame(*it->second, rowFrame));
            continue;
        }
        std::shared_ptr<View> view;
        if (delegate) {
            std::shared_ptr<View> reusing;
            if (!col.pool.empty()) {
                reusing = col.pool.back();
                col.pool.pop_back();
            }
            view = delegate->viewForRow(picker, row, c, reusing);
            if (reusing && view != reusing) {
                col.pool.push_back(reusing);  // not taken: still free
            }
            if (view) {
                // The delegate may return a pooled view other than the one offered; it must leave
                // the pool, or it could be handed out for a second row.
                col.pool.erase(std::remove(col.pool.begin(), col.pool.end(), view), col.pool.end());
            }
        }
        if (view) {
            col.view->addSubview(view);
            view->setFrame(rowViewFrame(*view, rowFrame));
            col.shown[row] = view;
        } else {
            col.titles[row] = delegate ? delegate->titleForRow(picker, row, c) : std::string();
        }
    }
    col.view->setNeedsDisplay();
}

// ---------------------------------------------------------------------------------------------

PickerView::PickerView() : PickerView(Rect{0, 0, 320, 216}) {}

// The widget is made before the State exists, so its pointer is filled in here and its event
// handlers check for null. The overlay is made a child of the widget in order to cover the
// columns.
PickerView::PickerView(const Rect& frame)
    : View(std::make_unique<detail::NativeView>(new State::Widget), frame), state_(std::make_unique<State>(*this)) {
    auto* widget = static_cast<State::Widget*>(native().widget());
    widget->state = state_.get();
    setBackgroundColor(Color::whiteColor());
    auto* overlay = new State::Overlay(widget);
    overlay->state = state_.get();
    state_->overlay = overlay;
    overlay->setGeometry(detail::toQRect(bounds()));
}

// The native widgets belong to the View base, which is destroyed after `state_`, and a column view
// may be held elsewhere too. Clearing their pointers first keeps late events and paints from
// reaching a State that is gone.
PickerView::~PickerView() {
    if (auto* widget = dynamic_cast<State::Widget*>(native().widget())) {
        widget->state = nullptr;
    }
    if (state_->overlay) {
        static_cast<State::Overlay*>(state_->overlay.data())->state = nullptr;
    }
    for (auto& col : state_->columns) {
        if (auto* w = dynamic_cast<State::ColumnWidget*>(col.view->native().widget())) {
            w->state = nullptr;
        }
    }
}

// Nothing is read here: the rows load on the next event loop pass if the picker is visible, or at
// the first query or showing.
void PickerView::setDataSource(PickerViewDataSource* dataSource) {
    state_->dataSource = dataSource;
    state_->loaded = false;
    state_->reloadSoonIfShown();
}

void PickerView::setDelegate(PickerViewDelegate* delegate) {
    state_->delegate = delegate;
    state_->loaded = false;
    state_->reloadSoonIfShown();
}

void PickerView::setShowsSelectionIndicator(bool shows) {
    state_->showsIndicator = shows;
    if (state_->overlay) {
        state_->overlay->update();
    }
}

// Like the other queries, it may load the columns first and so call the data source and delegate,
// although it is const.
int64_t PickerView::numberOfComponents() const {
    state_->ensureLoaded();
    return static_cast<int64_t>(state_->columns.size());
}

int64_t PickerView::numberOfRowsInComponent(int64_t component) const {
    state_->ensureLoaded();
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return 0;
    }
    return state_->columns[static_cast<std::size_t>(component)].rows;
}

// Gives the sizes as readColumn corrected them, so an unusable row height from the delegate reads
// as 44 and an unusable width as 0.
Size PickerView::rowSizeForComponent(int64_t component) const {
    state_->ensureLoaded();
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return {};
    }
    const auto& column = state_->columns[static_cast<std::size_t>(component)];
    return {column.width, column.rowHeight};
}

// A row out of range is moved to the nearest end, unlike in userSelectRow, which ignores it. The
// change is immediate, as `animated` is not used.
void PickerView::selectRow(int64_t row, int64_t component, bool /*animated*/) {
    state_->ensureLoaded();
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return;
    }
    auto& col = state_->columns[static_cast<std::size_t>(component)];
    if (col.rows == 0) {
        return;
    }
    col.selected = std::clamp<int64_t>(row, 0, col.rows - 1);
    state_->layoutColumn(component);
}

int64_t PickerView::selectedRowInComponent(int64_t component) const {
    state_->ensureLoaded();
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return -1;
    }
    return state_->columns[static_cast<std::size_t>(component)].selected;
}

// Reloads at once, even off screen, unlike the setters.
void PickerView::reloadAllComponents() { state_->reloadAll(); }

void PickerView::reloadComponent(int64_t component) {
    // With nothing loaded or the data stale, one column cannot be refreshed alone, so all are
    // read.
    if (!state_->loaded) {
        state_->reloadAll();
        return;
    }
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return;
    }
    state_->readColumn(component);
    // All columns are laid out again, since a new width shifts the others.
    state_->layout();
}

std::shared_ptr<View> PickerView::viewForRow(int64_t row, int64_t component) const {
    state_->ensureLoaded();
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return nullptr;
    }
    // Holds custom views within sight only, so a row drawn as a title or scrolled away gives null.
    const auto& shown = state_->columns[static_cast<std::size_t>(component)].shown;
    auto it = shown.find(row);
    return it == shown.end() ? nullptr : it->second;
}

void PickerView::userSelectRow(int64_t row, int64_t component) {
    state_->ensureLoaded();
    if (component < 0 || component >= static_cast<int64_t>(state_->columns.size())) {
        return;
    }
    auto& col = state_->columns[static_cast<std::size_t>(component)];
    if (row < 0 || row >= col.rows) {
        return;
    }
    // Holds the picker until the call ends, since its owner may let go of it in didSelectRow.
    const auto keep = sharedAs<PickerView>();
    // Updated before the delegate is called, so that selectedRowInComponent already gives the new
    // row from inside didSelectRow.
    col.selected = row;
    state_->layoutColumn(component);
    if (state_->delegate) {
        state_->delegate->didSelectRow(*this, row, component);
    }
}

// Does not trigger a load: before one, only the overlay is fitted to the new bounds, and the
// columns are placed when reloadAll calls layout().
void PickerView::layoutSubviews() {
    if (state_ && state_->loaded) {
        state_->layout();
    } else if (state_ && state_->overlay) {
        state_->overlay->setGeometry(detail::toQRect(bounds()));
    }
}

void PickerView::layoutIfNeeded() {
    // Loading comes first, so that an explicit layout request finds the columns and row views in
    // place even off screen.
    state_->ensureLoaded();
    View::layoutIfNeeded();
}

}  // namespace uikit
