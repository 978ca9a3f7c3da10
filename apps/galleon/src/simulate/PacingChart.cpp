/*
 * Draws one run as two stacked panels, money above and tick income below, with PLplot.
 * WritePacingChart converts the rows to plot units once, and both panels read that one Series, so
 * their time axes agree. PLplot keeps the current stream, colour, width and line style as global
 * state, so the order of its calls matters: device, page and palette are set before plinit, and
 * each pen setting comes before the line it is for.
 */
#include "simulate/PacingChart.h"

#include <plplot/plplot.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/LeakCheckExceptions.h"

namespace galleon::simulate {

namespace {

constexpr int Width = 1400;
constexpr int Height = 900;

// Colour map 0 entries this chart uses.
enum Colour : PLINT { Paper = 0, Ink = 1, Grid = 2, MoneyLine = 3, IncomeLine = 4, Morph = 5 };

// The three vectors run in parallel, one entry per recorded row.
struct Series {
    double unit = 3600;  // seconds per unit of the time axis: hours, or minutes for a short run
    const char* unitName = "game hours";
    std::vector<PLFLT> times;   // in units
    std::vector<PLFLT> money;   // log10
    std::vector<PLFLT> income;  // log10
};

Series SeriesOf(const SimulationResult& result) {
    Series series;
    // The last row gives the length of the run, so there must be at least one; WritePacingChart
    // checks that first. A run of 90 minutes is drawn in minutes, one of two hours or more in
    // hours.
    if (result.rows.back().time < 2 * 3600.0) {
        series.unit = 60;
        series.unitName = "game minutes";
    }
    for (const Row& row : result.rows) {
        series.times.push_back(row.time / series.unit);
        // Raised to at least 1 because the logarithm of zero is minus infinity: 0 plots at 0, and
        // 1000 at 3.
        series.money.push_back(std::log10(std::max(row.money, 1.0)));
        series.income.push_back(std::log10(std::max(row.incomePerTick, 1.0)));
    }
    return series;
}

// One panel: a line over hours on a log axis, the morphs as upright lines.
void Panel(const Series& series, const std::vector<PLFLT>& values, const std::vector<double>& morphs,
           PLFLT top, PLFLT bottom, PLINT colour, const char* label) {
    // A run whose last row is at time 0 would otherwise give a window of no width.
    const PLFLT xMax = std::max(series.times.back(), 1e-3);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // The axis covers whole powers of ten: logs from 2.3 to 4.1 give 2 to 5. A flat line at
    // exactly 3 would give 3 to 3, so the top is kept at least one above the bottom.
    const PLFLT yMin = std::floor(*low);
    const PLFLT yMax = std::max(std::ceil(*high), yMin + 1);
    plvpor(0.11, 0.97, bottom, top);
    plwind(0, xMax, yMin, yMax);
    plcol0(Grid);
    plwidth(1);
    plbox("g", 0, 0, "g", 0, 0);
    plcol0(Ink);
    // The l option only makes the labels and ticks logarithmic; the values must already be
    // logarithms, as SeriesOf makes them.
    plbox("bcnst", 0, 0, "bcnstlv", 0, 0);
    pllab(series.unitName, label, "");
    plcol0(Morph);
    plwidth(2);
    pllsty(2);
    for (size_t i = 0; i < morphs.size(); ++i) {
        const PLFLT x[2] = {morphs[i] / series.unit, morphs[i] / series.unit};
        const PLFLT y[2] = {yMin, yMax};
        plline(2, x, y);
        const std::string form = "form " + std::to_string(i + 2);
        plptex(x[0], yMax - (yMax - yMin) * 0.06, 1, 0, -0.1, form.c_str());
    }
    // The dashes of the morph lines stay in force until changed, so the data line needs the solid
    // style set again.
    pllsty(1);
    plcol0(colour);
    plwidth(3);
    plline(static_cast<PLINT>(series.times.size()), series.times.data(), values.data());
}

}  // namespace

void WritePacingChart(const SimulationResult& result, const std::string& title,
                      const std::filesystem::path& png) {
    if (result.rows.empty()) {
        throw std::runtime_error("nothing to chart: the run recorded no rows");
    }
    const Series series = SeriesOf(result);
    std::error_code error;
    std::filesystem::remove(png, error);  // so an old chart is never taken for a new one
    PLINT previous = 0;
    // Read before plmkstrm switches to the new stream, so that plsstrm can return to it at the
    // end.
    plgstrm(&previous);
    PLINT stream = 0;
    plmkstrm(&stream);  // a stream of its own: nothing shared with another chart
    if (stream < 0) {
        throw std::runtime_error("PLplot has no stream left for the chart");
    }
    plsdev("pngcairo");
    plsfnam(png.c_str());
    plspage(0, 0, Width, Height, 0, 0);
    plscol0(Paper, 250, 246, 236);
    plscol0(Ink, 40, 44, 52);
    plscol0(Grid, 222, 216, 202);
    plscol0(MoneyLine, 201, 146, 36);
    plscol0(IncomeLine, 38, 110, 150);
    plscol0(Morph, 176, 64, 54);
    plinit();
    pladv(0);
    plschr(0, 1.1);
    Panel(series, series.money, result.morphTimes, 0.90, 0.59, MoneyLine, "money (log)");
    // plmtex places text relative to the current viewport, so the title is drawn while the money
    // panel is still current.
    plcol0(Ink);
    plmtex("t", 1.8, 0.5, 0.5, title.c_str());
    Panel(series, series.income, result.morphTimes, 0.45, 0.13, IncomeLine, "income a tick (log)");
    // Closes this stream alone and completes the PNG, so it has to come before the file is
    // checked.
    plend1();
    plsstrm(previous);
    if (!std::filesystem::is_regular_file(png, error) || std::filesystem::file_size(png, error) == 0) {
        throw std::runtime_error("cannot write the chart " + png.string());
    }
}

}  // namespace galleon::simulate
