// Ways to put the widget on the owner's site, and the texts and links each way needs.

export type InstallTabId = 'ruvo' | 'wordpress' | 'wix' | 'squarespace' | 'other';

export interface InstallTab {
  id: InstallTabId;
  title: string;
  summary: string;
  steps: readonly string[];
  /** The platform's own help page for the step, when there is one. */
  helpUrl?: string;
}

export const INSTALL_TABS: readonly InstallTab[] = [
  {
    id: 'ruvo',
    title: 'Ruvo-built site',
    summary: 'One tap adds the reviews block to the site you built in Ruvo.',
    steps: [
      'Tap Add to your Ruvo site.',
      'Ruvo places the reviews block on your generated pages.',
      'Download or publish the site when you are ready.',
    ],
  },
  {
    id: 'wordpress',
    title: 'WordPress',
    summary: 'Connect WordPress once. Ruvo adds the reviews page — no code to paste.',
    steps: [
      'Enter your site URL, WordPress username, and an Application Password.',
      'Tap Connect WordPress.',
      'Tap Add reviews to WordPress. Ruvo creates a draft Reviews page.',
      'Open the WordPress draft and publish it when it looks right.',
    ],
    helpUrl: 'https://wordpress.org/documentation/article/application-passwords/',
  },
  {
    id: 'wix',
    title: 'Wix',
    summary: 'Use Wix’s Embed a Site block with your share link. Ruvo cannot log into Wix.',
    steps: [
      'Open Advanced and copy the share link.',
      'In the Wix Editor, click Add (+) → Embed → Embed a Site.',
      'Paste the share link and apply.',
      'Publish the Wix site so visitors see the reviews.',
    ],
    helpUrl: 'https://support.wix.com/en/article/wix-editor-embedding-a-site-or-a-widget',
  },
  {
    id: 'squarespace',
    title: 'Squarespace',
    summary: 'Use a Squarespace Embed block with your share link. Ruvo cannot log into Squarespace.',
    steps: [
      'Open Advanced and copy the share link.',
      'Edit the page and add an Embed block.',
      'Paste the share link and save.',
      'Embed blocks need a paid Squarespace plan that includes them.',
    ],
    helpUrl: 'https://support.squarespace.com/hc/en-us/articles/206543617-Embed-blocks',
  },
  {
    id: 'other',
    title: 'Other',
    summary: 'Send setup instructions to your web person, or reuse the existing Done-for-you setup.',
    steps: [
      'Enter the email for the person who updates your website.',
      'Tap Send setup instructions. Ruvo emails them the install steps and a short video.',
      'Or request Done-for-you setup at the fee already on your plan. Ruvo does not invent a new price.',
    ],
  },
];

export interface InstallVideo {
  src: string;
  captions: string;
  poster: string;
  title: string;
}

const GUIDES = '/guides/review-widget';

/** The how-to video of a tab; the Ruvo-built site needs none. */
export function installVideo(id: InstallTabId): InstallVideo | null {
  if (id === 'ruvo') return null;
  return {
    src: `${GUIDES}/${id}.mp4`,
    captions: `${GUIDES}/${id}.vtt`,
    poster: `${GUIDES}/${id}-poster.png`,
    title: `How to add reviews on ${id === 'other' ? 'another site' : id}`,
  };
}

/** The widget's public page: the hub's own link, else one built on the public API host. */
export function shareLink(publicEmbedUrl: unknown, widgetId: unknown, publicApiHost: string): string {
  if (typeof publicEmbedUrl === 'string' && publicEmbedUrl.trim() !== '') return publicEmbedUrl.trim();
  const id = typeof widgetId === 'string' && widgetId.trim() !== '' ? widgetId.trim() : 'WIDGET_ID';
  return `https://${publicApiHost}/v1/public/reviews/${encodeURIComponent(id)}/embed`;
}

/** The label of the Ruvo-site button. */
export function ruvoSiteButtonLabel(installed: boolean, hasPack: boolean): string {
  if (!installed) return 'Add to your Ruvo site';
  return hasPack ? 'On your Ruvo site' : 'Saved for your Ruvo site';
}

/** The line naming the Done-for-you fee already on the plan; none when the plan carries no fee. */
export function doneForYouLine(amountDollars: unknown, planTier: unknown): string | null {
  if (typeof amountDollars !== 'number' || !Number.isFinite(amountDollars) || amountDollars <= 0) return null;
  const plan = typeof planTier === 'string' && planTier.trim() !== '' ? planTier.trim() : 'current';
  const amount = Number.isInteger(amountDollars) ? String(amountDollars) : amountDollars.toFixed(2);
  return `Ruvo can install this for you. Done-for-you setup is $${amount} on your ${plan} plan — the same add-on from signup, not a new price.`;
}

/** A new e-mail to support asking for the setup. */
export function doneForYouMailto(supportMailbox: string): string {
  return `mailto:${supportMailbox}?subject=${encodeURIComponent('Done-for-you review widget setup')}`;
}

export const TESTIMONIAL_NAME_MAX = 120;
export const TESTIMONIAL_TEXT_MAX = 4000;

/** The body of a typed-in testimonial, trimmed; null when the name or the text is blank. */
export function testimonialBody(name: string, rating: number, said: string) {
  const reviewer_name = name.trim();
  const text = said.trim();
  if (reviewer_name === '' || text === '') return null;
  return { reviewer_name, rating, text };
}
