// Where the owner's site lives, and how the pages get there: WordPress takes a pushed draft; the others are
// pasted by hand, since Ruvo cannot sign in to them.

export interface SitePlatform {
  id: 'wordpress' | 'wix' | 'squarespace' | 'godaddy' | 'shopify' | 'custom';
  label: string;
  summary: string;
  steps: readonly string[];
}

export const SITE_PLATFORMS: readonly SitePlatform[] = [
  {
    id: 'wordpress',
    label: 'WordPress',
    summary: 'Push a draft to your site, then publish live when it looks right.',
    steps: [
      'Enter your site URL (https only), WordPress username, and an Application Password.',
      'Ruvo creates a draft page. Open the edit or preview link to review it.',
      'Click Publish live only when you are ready for the page to go public.',
    ],
  },
  {
    id: 'wix',
    label: 'Wix',
    summary: 'Paste the HTML into a Wix embed block. Ruvo cannot log into Wix.',
    steps: [
      'In the Wix Editor, click Add (+) → Embed Code → Embed HTML.',
      'Paste the copied HTML into the embed box and apply.',
      'Publish the Wix site so visitors see the page.',
    ],
  },
  {
    id: 'squarespace',
    label: 'Squarespace',
    summary: 'Paste into a Code Block (Business plan or higher).',
    steps: [
      'Edit the page and add a Code Block (not a Markdown block).',
      'Paste the copied HTML and save.',
      'Code Blocks need a paid Squarespace plan that includes them.',
    ],
  },
  {
    id: 'godaddy',
    label: 'GoDaddy',
    summary: 'Use a custom HTML section in GoDaddy Website Builder.',
    steps: [
      'Open Website Builder and edit the page you want.',
      'Add a section and choose HTML or Custom code.',
      'Paste the copied HTML, save, and publish.',
    ],
  },
  {
    id: 'shopify',
    label: 'Shopify',
    summary: 'Paste into a Custom Liquid / HTML section or a page.',
    steps: [
      'In Online Store → Themes, customize the theme.',
      'Add a Custom Liquid (or Custom HTML) section, or edit a page and paste HTML.',
      'Save the theme. Shopify does not accept a remote WordPress-style push from Ruvo.',
    ],
  },
  {
    id: 'custom',
    label: 'Custom site',
    summary: 'Any host that lets you paste HTML.',
    steps: [
      'Copy the HTML (or download the file).',
      'Paste it into your CMS custom-HTML block, or replace the contents of an .html file.',
      'Upload or publish through whatever you already use.',
    ],
  },
];

/** An unknown id falls back to the custom site. */
export function sitePlatform(id: string): SitePlatform {
  return SITE_PLATFORMS.find((platform) => platform.id === id) ?? SITE_PLATFORMS[SITE_PLATFORMS.length - 1];
}
