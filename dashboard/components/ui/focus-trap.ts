// Which elements take focus inside a dialog panel, and where Tab goes next.

const FOCUSABLE = [
  'a[href]',
  'button:not([disabled])',
  'textarea:not([disabled])',
  'input:not([type="hidden"]):not([disabled])',
  'select:not([disabled])',
  '[tabindex]:not([tabindex="-1"])',
].join(',');

/** The focusable elements of `root` in document order, leaving out those marked data-focus-trap-ignore. */
export function focusableIn(root: HTMLElement): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(FOCUSABLE)).filter(
    (element) => !element.hasAttribute('data-focus-trap-ignore'),
  );
}

/** Moves focus one step forward or back inside `root`, wrapping around; with nothing focusable, to `root`. */
export function cycleFocus(root: HTMLElement, backwards: boolean): void {
  const items = focusableIn(root);
  if (items.length === 0) {
    root.focus();
    return;
  }
  const at = items.indexOf(document.activeElement as HTMLElement);
  let next: number;
  if (at === -1) next = backwards ? items.length - 1 : 0;
  else next = (at + (backwards ? -1 : 1) + items.length) % items.length;
  items[next].focus();
}
