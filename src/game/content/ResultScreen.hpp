#pragma once

class Device;
class GameObject;

// The run results: the run's cash and score, the new-record marker and the best score, shown
// from "ShowRunStats" until the next run starts ("Game"). The labels fill themselves each time.
namespace ResultScreen {

// Builds the screen, hidden, under the canvas root; the best score is written in `device`'s
// number format.
GameObject& Build(GameObject& canvasRoot, const Device& device);

}  // namespace ResultScreen
