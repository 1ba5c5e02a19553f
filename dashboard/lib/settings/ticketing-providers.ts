// The outside helpdesks a new ticket can be copied to: what each is called, which credentials it needs, and the
// steps that lead an owner (or their IT person) to them.

export type TicketingProviderId = 'zendesk' | 'jira' | 'connectwise' | 'autotask' | 'servicenow' | 'email' | 'webhook';

export interface TicketingField {
  name: string;
  label: string;
  kind: 'text' | 'email' | 'password';
}

export interface TicketingProvider {
  id: TicketingProviderId;
  title: string;
  summary: string;
  fields: readonly TicketingField[];
  steps: readonly [string, string, string, string];
  /** The vendor's own article about making the credentials. */
  helpUrl: string;
}

const text = (name: string, label: string): TicketingField => ({ name, label, kind: 'text' });
const email = (name: string, label: string): TicketingField => ({ name, label, kind: 'email' });
const password = (name: string, label: string): TicketingField => ({ name, label, kind: 'password' });

export const TICKETING_PROVIDERS: readonly TicketingProvider[] = [
  {
    id: 'zendesk',
    title: 'Zendesk',
    summary: 'Copy each Ruvo ticket into your Zendesk Support account.',
    fields: [
      text('subdomain', 'Zendesk subdomain (the name in front of .zendesk.com)'),
      email('email', 'The email you use to sign in to Zendesk'),
      password('api_token', 'API token from Zendesk Apps and integrations'),
    ],
    steps: [
      'Open Zendesk and go to Apps and integrations, then APIs, then Zendesk API.',
      'Turn on token access and add a token. Copy it once — Zendesk hides it after.',
      'Paste the subdomain, the email you sign in with, and that token here.',
      'Tap Test connection. Ruvo should say connected to your Zendesk.',
    ],
    helpUrl: 'https://support.zendesk.com/hc/en-us/articles/4408889192858-Managing-access-to-the-Zendesk-API',
  },
  {
    id: 'jira',
    title: 'Jira Service Management',
    summary: 'Open a Jira issue for each Ruvo ticket.',
    fields: [
      text('site', 'Jira site (like yourshop.atlassian.net)'),
      email('email', 'The email you use to sign in to Atlassian'),
      password('api_token', 'Atlassian API token'),
      text('project_key', 'Project key (the short letters on the board, like IT)'),
    ],
    steps: [
      'Sign in to Atlassian and open Account settings, then Security, then API tokens.',
      'Create a token and copy it. Atlassian only shows it once.',
      'Paste your site name, sign-in email, token, and the short project key here.',
      'Tap Test connection. A sample check should succeed before you turn sync on.',
    ],
    helpUrl: 'https://support.atlassian.com/atlassian-account/docs/manage-api-tokens-for-your-atlassian-account/',
  },
  {
    id: 'connectwise',
    title: 'ConnectWise PSA',
    summary: 'Create a ConnectWise service ticket from each Ruvo ticket.',
    fields: [
      text('site', 'ConnectWise site (like na.myconnectwise.net)'),
      text('company_id', 'Company ID'),
      text('public_key', 'Public key from the API member'),
      password('private_key', 'Private key from the API member'),
      text('client_id', 'Client ID from their integration page'),
    ],
    steps: [
      'In ConnectWise, open system, then members, then API members. Use their help article if the menu moved.',
      'Create an API member that is allowed to add service tickets.',
      'Copy the company ID, public key, private key, and client ID.',
      'Paste them into the fields here. Tap Test connection.',
    ],
    helpUrl: 'https://docs.connectwise.com/ConnectWise_Documentation/090/040/010/040',
  },
  {
    id: 'autotask',
    title: 'Datto Autotask',
    summary: 'Create an Autotask ticket from each Ruvo ticket.',
    fields: [
      text('zone', 'Autotask zone host (from their API user screen)'),
      text('username', 'API user name'),
      password('secret', 'API user secret'),
      password('integration_code', 'Tracking identifier Autotask gave your shop'),
    ],
    steps: [
      'In Autotask, create an API user with permission to add tickets.',
      'Copy the zone host, user name, secret, and tracking identifier they show you.',
      'Paste those four values here. Leave nothing in an email — use this form.',
      'Tap Test connection. Ruvo should confirm it can reach Autotask.',
    ],
    helpUrl: 'https://ww1.autotask.net/help/Content/4_Admin/1CompanySettings_Users/ResourcesUsers/APIUsers.htm',
  },
  {
    id: 'servicenow',
    title: 'ServiceNow',
    summary: 'Open a ServiceNow incident for each Ruvo ticket.',
    fields: [
      text('instance', 'Instance name (the name in front of .service-now.com)'),
      text('username', 'Integration user name'),
      password('password', 'Integration password'),
    ],
    steps: [
      'Ask your ServiceNow admin for an integration user that can create incidents.',
      'Copy the instance name, user name, and password. Do not email those back.',
      'Paste them here and tap Test connection.',
      'Turn on copy-out only after the test says connected.',
    ],
    helpUrl:
      'https://docs.servicenow.com/bundle/utah-platform-security/page/integrate/authentication/task/t_CreateAUser.html',
  },
  {
    id: 'email',
    title: 'Email to ticket',
    summary: 'Send each new Ruvo ticket to the mailbox your helpdesk already watches.',
    fields: [email('email_to', 'The address your ticketing product gave you for email-to-ticket')],
    steps: [
      'In your ticketing product, copy the address it gives you for create by email.',
      'Paste that address here.',
      'Tap Test connection. Ruvo sends a short sample mail to that inbox.',
      'Open your ticketing product and confirm a sample ticket appeared.',
    ],
    helpUrl: 'https://support.zendesk.com/hc/en-us/articles/4408886828698-Forwarding-email-to-Zendesk-Support',
  },
  {
    id: 'webhook',
    title: 'Zapier catch hook',
    summary: 'Send each new ticket to the catch hook you already added under Integrations.',
    fields: [],
    steps: [
      'Open Integrations, then Webhooks, and add a Zapier catch hook if you have not already.',
      'Turn on ticket created in that list. You do not paste any code here.',
      'Come back to this page and choose Zapier catch hook.',
      'Tap Test connection. Ruvo checks that a catch hook is ready.',
    ],
    helpUrl: 'https://help.zapier.com/hc/en-us/articles/8496288690317-Trigger-Zaps-from-webhooks',
  },
];

export const isTicketingProvider = (id: unknown): id is TicketingProviderId =>
  TICKETING_PROVIDERS.some((provider) => provider.id === id);

/** The catalogue entry of an id; an id outside the catalogue is an error. */
export function ticketingProvider(id: string): TicketingProvider {
  const provider = TICKETING_PROVIDERS.find((entry) => entry.id === id);
  if (!provider) throw new Error(`unknown ticketing provider: ${id}`);
  return provider;
}
