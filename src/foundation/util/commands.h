#pragma once

#include "engine/node.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

/// Timed commands that tick side by side, and three of them that animate a card.
namespace commands {

class command {
public:
    virtual ~command() = default;
    virtual void tick(float /*seconds*/) {}
    virtual bool finished() const { return true; }
};

class custom_command : public command {
public:
    void tick(float seconds) override;
    bool finished() const override { return !m_on_command_finished || m_on_command_finished(); }

    std::function<void(float)> m_on_command_tick_callback;
    std::function<bool()> m_on_command_finished;
};

class command_processor {
public:
    using on_command_callback = std::function<void()>;

    void push_command(std::unique_ptr<command> work, on_command_callback on_started = {},
                      on_command_callback on_finished = {});
    void tick(float seconds);

private:
    struct command_holder {
        std::unique_ptr<command> m_command;
        on_command_callback m_on_command_started_callback;
        on_command_callback m_on_command_finished_callback;
    };
    std::list<command_holder> m_commands;
};

/// Plays for its duration, rests for its showing duration, and is finished early when its card goes.
class card_command : public command {
public:
    void tick(float seconds) final;
    bool finished() const final { return m_is_finished; }

protected:
    card_command(engine::node card, float duration, float showing_duration)
        : m_card(std::move(card)), m_duration(duration), m_showing_duration(showing_duration) {}
    virtual void begin() {}
    virtual void show(float progress) = 0;

    engine::node m_card;

private:
    float m_duration;
    float m_showing_duration;
    float m_time = 0;
    bool m_first_time = true;
    bool m_is_finished = false;
};

/// Lands a little askew.
class card_flying_animation_command : public card_command {
public:
    card_flying_animation_command(engine::node card, engine::vec2 destination, float duration, float showing_duration)
        : card_command(std::move(card), duration, showing_duration), m_dest_position(destination) {}

private:
    static constexpr float c_angle_dispersion = 10;
    void begin() override;
    void show(float progress) override;

    engine::vec2 m_start_position;
    engine::vec2 m_dest_position;
    float m_src_rotation = 0;
    float m_dst_rotation = 0;
};

/// Turns over to its front while growing to twice its size.
class card_side_swap_animation_command : public card_command {
public:
    card_side_swap_animation_command(engine::node card, float duration, float showing_duration, std::string front)
        : card_command(std::move(card), duration, showing_duration), m_front_texture(std::move(front)) {}

private:
    void show(float progress) override;

    std::string m_front_texture;
};

class card_size_animation_command : public card_command {
public:
    card_size_animation_command(engine::node card, engine::vec2 target_scale, float duration)
        : card_command(std::move(card), duration, 0), m_sourceScale(m_card.scale()), m_targetScale(target_scale) {}

private:
    void show(float progress) override;

    engine::vec2 m_sourceScale;
    engine::vec2 m_targetScale;
};

} // namespace commands

namespace threading {

struct task {
    virtual ~task() = default;
    virtual void execute() = 0;
};

/// Runs each task as it is added; or, when asynchronous, all of them in `wait`, on a thread each.
class tasks {
public:
    explicit tasks(bool async) : m_async(async) {}

    void add(std::shared_ptr<task> work);
    void wait();

private:
    bool m_async;
    std::vector<std::shared_ptr<task>> m_waiting;
};

} // namespace threading

/// Steps routines by hand, one step of each for every tick. Finished ones stay in the list.
class own_coroutines {
public:
    /// Does one step and says whether more are to come.
    using routine = std::function<bool()>;

    void execute(routine steps) { m_coroutines.push_back(std::move(steps)); }
    void tick();

private:
    std::list<routine> m_coroutines;
};
