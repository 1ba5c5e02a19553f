import { describe, expect, it } from 'vitest';
import { openDetachedWindow, type WindowOpener } from './open-external-url';

function recordingPage(open: (...args: unknown[]) => unknown) {
  const calls: unknown[][] = [];
  const page = {
    open: (...args: unknown[]) => {
      calls.push(args);
      return open(...args);
    },
  } as unknown as WindowOpener;
  return { calls, page };
}

describe('the browser fallback of openExternalUrl', () => {
  it('opens the address itself in a new window without opener and referrer', () => {
    const { calls, page } = recordingPage(() => null);
    expect(openDetachedWindow('https://ruvo.ai/pricing', page)).toBe(true);
    expect(calls).toEqual([['https://ruvo.ai/pricing', '_blank', 'noopener,noreferrer']]);
  });

  it('counts a page that cannot open windows as failed, so the caller navigates instead', () => {
    const { page } = recordingPage(() => {
      throw new Error('not allowed');
    });
    expect(openDetachedWindow('https://ruvo.ai/pricing', page)).toBe(false);
  });
});
