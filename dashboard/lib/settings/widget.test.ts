import { describe, expect, it } from 'vitest';
import {
  delaySeconds,
  isWidgetColor,
  pageGreetings,
  shopId,
  webPersonMailto,
  widgetBody,
  widgetForm,
  widgetPreview,
  widgetSnippet,
} from './widget';

describe('colours', () => {
  it.each([
    ['#6366f1', true],
    ['#6366F1', true],
    ['#6366F', false],
    ['6366F1', false],
    ['#FFF', false],
    ['#GGGGGG', false],
  ])('%s is valid: %s', (value, valid) => {
    expect(isWidgetColor(value)).toBe(valid);
  });
});

describe('the record as the form takes it', () => {
  it('shows the defaults for what is missing, collect phone off', () => {
    expect(widgetForm({})).toEqual({
      business_name: '',
      brand_color: '#6366F1',
      brand_color_text: '#FFFFFF',
      logo_url: '',
      position: 'bottom-right',
      greeting: '',
      proactive_message: '',
      proactive_delay_seconds: '45',
      offline_message: '',
      page_greetings: [],
      collect_phone: false,
    });
  });

  it('loads the page greetings as rows in the record key order', () => {
    const form = widgetForm({
      page_greetings: { '/pricing': 'Prices?', '/about': 'Hi there' },
      position: 'bottom-left',
    });
    expect(form.page_greetings).toEqual([
      { prefix: '/pricing', text: 'Prices?' },
      { prefix: '/about', text: 'Hi there' },
    ]);
    expect(form.position).toBe('bottom-left');
  });
});

describe('the saved body', () => {
  it('keeps rows with both parts, trimmed, the later of a doubled prefix winning', () => {
    expect(
      pageGreetings([
        { prefix: ' /pricing ', text: 'First' },
        { prefix: '/faq', text: '   ' },
        { prefix: '', text: 'No prefix' },
        { prefix: '/pricing', text: ' Second ' },
      ]),
    ).toEqual({ '/pricing': 'Second' });
  });

  it.each([
    ['59.6', 60],
    ['-3', 0],
    ['99999', 3600],
    ['', 45],
    ['0', 0],
  ])('the delay %j is saved as %i', (typed, saved) => {
    expect(delaySeconds(typed)).toBe(saved);
  });

  it('upper-cases colours, sends blank texts as null and leaves the client id out', () => {
    const body = widgetBody({
      ...widgetForm({ client_id: 'c1' }),
      business_name: '  ',
      brand_color: '#6366f1',
      greeting: ' Hello ',
      collect_phone: true,
    });
    expect(body).toEqual({
      business_name: null,
      brand_color: '#6366F1',
      brand_color_text: '#FFFFFF',
      logo_url: null,
      position: 'bottom-right',
      greeting: 'Hello',
      proactive_message: null,
      proactive_delay_seconds: 45,
      offline_message: null,
      page_greetings: {},
      collect_phone: true,
    });
  });
});

describe('the install snippet', () => {
  it.each([
    ['c-user', 'c-record', 'c-user'],
    ['', 'c-record', 'c-record'],
    [undefined, null, null],
  ])('the shop id from %j and %j', (user, record, id) => {
    expect(shopId(user, record)).toBe(id);
  });

  it.each([
    [
      'https://api.example/',
      'c1',
      '<script async src="https://api.example/v1/public/widget.js" data-client-id="c1"></script>',
    ],
    ['', null, '<script async src="https://api.ruvo.ai/v1/public/widget.js" data-client-id="YOUR_SHOP_ID"></script>'],
    [
      'http://127.0.0.1:4',
      'a"b<c',
      '<script async src="http://127.0.0.1:4/v1/public/widget.js" data-client-id="a&quot;b&lt;c"></script>',
    ],
  ])('with the base %j and the id %j', (base, id, snippet) => {
    expect(widgetSnippet(base, 'api.ruvo.ai', id)).toBe(snippet);
  });

  it('mails the snippet with no recipient', () => {
    const link = webPersonMailto('<script async></script>');
    const url = new URL(link);
    expect(url.pathname).toBe('');
    expect(url.searchParams.get('subject')).toBe('Please add Ruvo chat to our website');
    expect(url.searchParams.get('body')).toBe(
      'Hi,\n\nPlease add Ruvo chat to our website. Paste this in the footer or custom-code setting that appears on every page:\n\n<script async></script>\n\nPublish, then check the live site on a phone — a chat button should appear in the corner.\n\nThanks.',
    );
  });
});

describe('the preview', () => {
  it('falls back for empty texts and invalid colours, and draws the initial without a logo', () => {
    expect(
      widgetPreview({ ...widgetForm({}), brand_color: '#12', business_name: ' acme ', logo_url: 'javascript:x' }),
    ).toEqual({
      name: 'acme',
      initial: 'A',
      logo: null,
      brand: '#6366F1',
      brandText: '#FFFFFF',
      greeting: 'Hi! How can we help you today?',
      nudge: 'Anything we can help with?',
      left: false,
    });
    expect(widgetPreview(widgetForm({})).name).toBe('Your business');
  });
});
