#pragma once
namespace cj {

class Registry;

// The clock toys: physics touch drag, shaker, torque, the bell's angle trigger, joint dragger.
void RegisterToysComponents(Registry& registry);

}  // namespace cj
