#pragma once

#include <cstdint>

namespace brisolet {

/// The frame clocks. Game time is scaled and stops at scale 0; real time does not.
class Time {
public:
    /// A longer stall counts as this much, so that dragging the window costs the player nothing.
    static constexpr float kLongestFrame = 0.1f;

    static float Delta() { return mDelta; }
    static float RealDelta() { return mRealDelta; }
    static double GameSeconds() { return mGameSeconds; }
    /// Since the program started.
    static double RealSeconds() { return mRealSeconds; }
    static uint64_t FrameCount() { return mFrameCount; }

    static float Scale() { return mScale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { mScale = scale; }

    static void BeginFrame(float realSeconds) {
        mRealDelta = realSeconds < kLongestFrame ? realSeconds : kLongestFrame;
        mDelta = mRealDelta * mScale;
        mRealSeconds += mRealDelta;
        mGameSeconds += mDelta;
        ++mFrameCount;
    }

private:
    static inline float mScale = 1;
    static inline float mDelta = 0;
    static inline float mRealDelta = 0;
    static inline double mGameSeconds = 0;
    static inline double mRealSeconds = 0;
    static inline uint64_t mFrameCount = 0;
};

}  // namespace brisolet
