package com.pelmora;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicLong;

/**
 * The ad bridge as the harshest ad service could be: threads that report loads and closes of every slot, and a few
 * that are no slot at all, as fast as they can, until stopped.
 */
public final class AdmobHelper {
  private static native void nativeOnInitialized();

  private static native void nativeOnBannerLoaded(boolean loaded);

  private static native void nativeOnInterstitialLoaded(int index, boolean loaded);

  private static native void nativeOnInterstitialClosed(int index);

  private static native void nativeOnRewardedLoaded(int index, boolean loaded);

  private static native void nativeOnRewardedClosed(int index, int amount);

  private static final List<Thread> threads = new ArrayList<>();
  private static volatile boolean running;
  private static final AtomicLong calls = new AtomicLong();

  private AdmobHelper() {}

  public static synchronized void start(int count) {
    running = true;
    for (int i = 0; i < count; ++i) {
      final int seed = i;
      final Thread thread = new Thread(() -> flood(seed), "ads-" + i);
      threads.add(thread);
      thread.start();
    }
  }

  /** Waits for every thread to end, and answers how many calls they made in all. */
  public static synchronized long stop() throws InterruptedException {
    running = false;
    for (Thread thread : threads) thread.join();
    threads.clear();
    return calls.get();
  }

  // Indices run from -1 to 2: the two slots and one stray on each side.
  private static void flood(int seed) {
    long made = 0;
    for (int i = seed; running; ++i) {
      final int index = (i & 3) - 1;
      final boolean odd = (i & 4) != 0;
      nativeOnInitialized();
      nativeOnBannerLoaded(odd);
      nativeOnInterstitialLoaded(index, odd);
      nativeOnInterstitialClosed(index);
      nativeOnRewardedLoaded(index, true);
      nativeOnRewardedClosed(index, odd ? 1 : 0);
      made += 6;
    }
    calls.addAndGet(made);
  }
}
