/*
 * Keeps one record per frame up to a fixed cap and turns the records into a single JSON object on
 * request. Json only reads them, so it can be called again after more frames come in.
 */
#include "FrameReport.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

void FrameReport::Add(double frameMs, double drawMs, int drawCalls, std::size_t meshes) {
    // Frames past the cap are dropped, so the vector never outgrows the storage reserved by the
    // constructor.
    if (frames_.size() < kMostFrames) frames_.push_back({frameMs, drawMs, drawCalls, meshes});
}

std::string FrameReport::Json(ScreenSize screen, const std::string& gl) const {
    // The first frames build caches (the sky, buffers): leave a second of them out.
    const std::size_t skip = std::min<std::size_t>(60, frames_.size() / 2);
    std::vector<double> frame, draw;
    double calls = 0.0, meshes = 0.0;
    int mostCalls = 0;
    for (std::size_t i = skip; i < frames_.size(); ++i) {
        frame.push_back(frames_[i].frameMs);
        draw.push_back(frames_[i].drawMs);
        calls += frames_[i].drawCalls;
        meshes += static_cast<double>(frames_[i].meshes);
        mostCalls = std::max(mostCalls, frames_[i].drawCalls);
    }
    auto summary = [](std::vector<double> values) {
        nlohmann::ordered_json out;
        // With no values the summary stays JSON null.
        if (values.empty()) return out;
        std::sort(values.begin(), values.end());
        double sum = 0.0;
        for (double v : values) sum += v;
        out["mean"] = sum / static_cast<double>(values.size());
        // Whole-number division keeps the index below the size: 200 values give index 190, a
        // single value gives 0.
        out["p95"] = values[values.size() * 95 / 100];
        out["max"] = values.back();
        return out;
    };
    // Dividing by 1 when there are no frames gives means of 0 instead of NaN.
    const double n = frame.empty() ? 1.0 : static_cast<double>(frame.size());
    nlohmann::ordered_json line;
    line["size"] = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    line["gl"] = gl;
    line["frames"] = frame.size();
    line["frame_ms"] = summary(frame);
    line["draw_ms"] = summary(draw);
    line["draw_calls"] = {{"mean", calls / n}, {"max", mostCalls}};
    line["meshes_mean"] = meshes / n;
    return line.dump();
}
