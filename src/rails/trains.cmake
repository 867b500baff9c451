# The cars and trains of the rail network, part of cj_rails.
target_sources(cj_rails PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/car.cpp ${CMAKE_CURRENT_LIST_DIR}/train_spawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spawn_train.cpp ${CMAKE_CURRENT_LIST_DIR}/train_components.cpp)
