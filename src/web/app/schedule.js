// When the page's thread next does a piece of work: long work split at these
// points leaves the browser free to draw and to answer the user in between.

// The next task of the page's thread.
export function nextTask() {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

// Once the browser has drawn the page as it is (or after 100 ms, where it
// draws nothing, as in a tab in the background).
export function afterNextPaint() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 100);
  });
}

// When the page's thread has nothing else to do (in a browser that cannot
// tell, the next task).
export function whenIdle() {
  return new Promise((resolve) => (window.requestIdleCallback || setTimeout)(() => resolve()));
}
