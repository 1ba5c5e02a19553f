// A clipboard the page writes into and the test reads back; `refuse` makes every write fail as a denied permission.
import type { BrowserContext, Page } from 'playwright-core';

export async function installFakeClipboard(context: BrowserContext, { refuse = false } = {}) {
  await context.addInitScript((refused: boolean) => {
    const copied: string[] = [];
    (window as unknown as { copied: string[] }).copied = copied;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: {
        writeText: async (text: string) => {
          if (refused) throw new DOMException('denied', 'NotAllowedError');
          copied.push(text);
        },
      },
    });
  }, refuse);
}

export const copiedTexts = (page: Page) => page.evaluate(() => (window as unknown as { copied: string[] }).copied);
